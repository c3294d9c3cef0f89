#pragma once

#include <memory>
#include <string>

#include "online/QoEventEnums.h"
#include "online/QoEventsSendController.h"
#include "online/QoMonetizationEventModel.h"

namespace QoEventSystem {

// Launches, ad impressions and purchases: every record goes out at once
// (trigger count 1), as far as the back-off allows.
class QoMonetizationEventHandler {
 public:
  static constexpr int kDefaultTriggerCount = 1;
  using Controller = QoEventsSendController<QoMonetizationEventModel>;

  QoMonetizationEventHandler(std::shared_ptr<QoEventsSender> sender, Controller::CommonDataSource commonData,
                             Controller::MillisSource millis)
      : controller(std::move(sender), kDefaultTriggerCount, std::move(commonData), std::move(millis)) {}

  void ConfigSendingInterval(int count) { controller.SetTriggerCount(count); }
  void SubmitRecords() { controller.SendCurrentEvents(false); }
  void AppEnterBackground() { controller.HandleAppEnterBackground(); }

  void TrackAppFirstLaunchEvent() { Named("first_launch"); }
  void TrackAppSessionLaunchEvent() { Named("launch"); }
  void TrackAdEvent(QoMonetizationEventEnum event, const std::string& platform, const std::string& placementKey,
                    const std::string& placementId, const std::string& scenario) {
    QoMonetizationEventModel record;
    record.event_name = QoEventEnumNames::Of(event);
    record.ad_platform = platform;
    record.placement_key = placementKey;
    record.placement_id = placementId;
    record.place = scenario;
    controller.AddNewRecord(std::move(record));
  }
  void TrackPurchaseEvent(QoMonetizationEventModel record) { controller.AddNewRecord(std::move(record)); }

  const Controller& Queue() const { return controller; }

 private:
  void Named(const char* name) {
    QoMonetizationEventModel record;
    record.event_name = name;
    controller.AddNewRecord(std::move(record));
  }

  Controller controller;
};

}  // namespace QoEventSystem
