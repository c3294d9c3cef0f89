/*
 * Builds monetization records and passes each one to mAddNewRecord, the single way into the queue
 * from here. Launches need only a name, ad events add where the ad was shown, and a purchase comes
 * in already filled by its caller.
 */
#pragma once

#include <memory>
#include <string>

#include "online/QoEventEnums.h"
#include "online/QoEventKindHandler.h"
#include "online/QoMonetizationEventModel.h"

namespace QoEventSystem {

// Launches, ad impressions and purchases: every record goes out at once
// (trigger count 1), as far as the back-off allows.
class QoMonetizationEventHandler : public QoEventKindHandler<QoMonetizationEventModel> {
 public:
  // The send controller compares the queue size with this after every added record, so 1 makes a
  // single record enough to start a send.
  static constexpr int kDefaultTriggerCount = 1;

  QoMonetizationEventHandler(std::shared_ptr<QoEventsSender> sender, Controller::CommonDataSource commonData,
                             Controller::MillisSource millis)
      : QoEventKindHandler(std::move(sender), kDefaultTriggerCount, std::move(commonData), std::move(millis)) {}

  void TrackAppFirstLaunchEvent() { Named("first_launch"); }
  void TrackAppSessionLaunchEvent() { Named("launch"); }
  void TrackAdEvent(QoMonetizationEventEnum event, const std::string& platform, const std::string& placementKey,
                    const std::string& placementId, const std::string& scenario) {
    // Only the ad members are set; price stays 0.0 and the product and order texts stay empty.
    QoMonetizationEventModel record;
    record.event_name = QoEventEnumNames::Of(event);
    record.ad_platform = platform;
    record.placement_key = placementKey;
    record.placement_id = placementId;
    record.place = scenario;
    mAddNewRecord(std::move(record));
  }
  void TrackPurchaseEvent(QoMonetizationEventModel record) { mAddNewRecord(std::move(record)); }


 private:
  // The launch events differ by this text alone; the other members keep their defaults.
  void Named(const char* name) {
    QoMonetizationEventModel record;
    record.event_name = name;
    mAddNewRecord(std::move(record));
  }
};

}  // namespace QoEventSystem
