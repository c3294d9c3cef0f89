/*
 * Builds one record for each reported step of the ads mediation and hands it to the base class
 * through mAddNewRecord. TrackAdSDKLaunchEvent stores the launch time that Stamped subtracts for
 * the other records, so it has to be called first. Until then the stored time is 0, and intervals
 * count from the zero of the engine's unscaled clock.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/time/Time.h"
#include "online/QoAdSDKInternalEventModel.h"
#include "online/QoEventEnums.h"
#include "online/QoEventKindHandler.h"

namespace QoEventSystem {

// Every step of the ads mediation, stamped with the time since the ads SDK
// was launched.
class QoAdSDKInternalEventHandler : public QoEventKindHandler<QoAdSDKInternalEventModel> {
 public:
  static constexpr int kDefaultTriggerCount = 6;

  QoAdSDKInternalEventHandler(std::shared_ptr<QoEventsSender> sender, Controller::CommonDataSource commonData,
                              Controller::MillisSource millis)
      : QoEventKindHandler(std::move(sender), kDefaultTriggerCount, std::move(commonData), std::move(millis)) {}

  // Sets the zero point for later intervals. The launch record is built without Stamped, so its
  // own interval stays 0 and its ad format empty. A second call moves the zero point for the
  // records that follow.
  void TrackAdSDKLaunchEvent(const std::string& adConfig) {
    QoAdSDKInternalEventModel record;
    record.event_name = "launch";
    record.ad_config = adConfig;
    mGameTimeWhenSDKLaunched = static_cast<float>(engine::Time::UnscaledTime());
    mAddNewRecord(std::move(record));
  }
  void TrackAdEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format, QoEventAdPlatformEnum platform,
                    const std::string& placementKey, const std::string& placementId, int order,
                    const std::string& message) {
    QoAdSDKInternalEventModel record = Stamped(QoEventEnumNames::Of(event), format);
    record.ad_platform = QoEventEnumNames::Of(platform);
    record.placement_key = placementKey;
    record.placement_id = placementId;
    record.placement_order = order;
    // The message is stored whatever the event is, not just for failures.
    record.error_message = message;
    mAddNewRecord(std::move(record));
  }
  // Both fill counts come from the caller; this class keeps no counters of its own.
  void TrackAdFillEvent(QoAdFormatNameEnum format, QoEventAdPlatformEnum platform, const std::string& placementKey,
                        const std::string& placementId, int order, int fillsSinceLaunch, int platformFills) {
    QoAdSDKInternalEventModel record = Stamped("fill", format);
    record.ad_platform = QoEventEnumNames::Of(platform);
    record.placement_key = placementKey;
    record.placement_id = placementId;
    record.placement_order = order;
    record.fillth_since_launch = fillsSinceLaunch;
    record.fillth_in_platform_since_launch = platformFills;
    mAddNewRecord(std::move(record));
  }
  // For steps that belong to no single placement: platform and placement fields keep their
  // defaults.
  void TrackMediationEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format) {
    mAddNewRecord(Stamped(QoEventEnumNames::Of(event), format));
  }
  // The flag only picks the event name; the placement id is stored in both cases.
  void TrackAdSDKAdStatus(bool ready, QoAdFormatNameEnum format, const std::string& place,
                          const std::string& topReadyPlacementId) {
    QoAdSDKInternalEventModel record = Stamped(ready ? "ready" : "not_ready", format);
    record.place = place;
    record.top_ready_placement_id = topReadyPlacementId;
    mAddNewRecord(std::move(record));
  }
  void TrackTryPlay(QoAdFormatNameEnum format, const std::string& place, const std::string& result) {
    QoAdSDKInternalEventModel record = Stamped("try_play", format);
    record.place = place;
    record.try_play_result = result;
    mAddNewRecord(std::move(record));
  }


 private:
  // Makes the part shared by the records after launch. The clock is in seconds and the field in
  // whole milliseconds: launched at 2.5 and called at 4.0 gives 1500.
  QoAdSDKInternalEventModel Stamped(std::string name, QoAdFormatNameEnum format) const {
    QoAdSDKInternalEventModel record;
    record.event_name = std::move(name);
    record.ad_format = QoEventEnumNames::Of(format);
    const float sinceLaunch = (static_cast<float>(engine::Time::UnscaledTime()) - mGameTimeWhenSDKLaunched) * 1000.0f;
    record.ms_interval_since_sdk_launch = std::llround(sinceLaunch);
    return record;
  }

  float mGameTimeWhenSDKLaunched = 0.0f;
};

}  // namespace QoEventSystem
