/*
 * Wraps one typed send queue so that each kind's handler derives its own tracking on top and
 * leaves trigger counts, send passes and background handling to the queue.
 */
#pragma once

#include <memory>

#include "online/QoEventsSendController.h"

namespace QoEventSystem {

// What the three kinds' handlers share: one queue and its operations.
template <typename T>
class QoEventKindHandler {
 public:
  using Controller = QoEventsSendController<T>;

  QoEventKindHandler(std::shared_ptr<QoEventsSender> sender, int defaultTriggerCount,
                     typename Controller::CommonDataSource commonData, typename Controller::MillisSource millis)
      : controller(std::move(sender), defaultTriggerCount, std::move(commonData), std::move(millis)) {}

  void ConfigSendingInterval(int count) { controller.SetTriggerCount(count); }
  void SubmitRecords() { controller.SendCurrentEvents(false); }
  void AppEnterBackground() { controller.HandleAppEnterBackground(); }
  const Controller& Queue() const { return controller; }

 protected:
  // Protected, so outside callers add records through a derived handler; the record is taken by
  // value and moved on into the queue.
  void mAddNewRecord(T record) { controller.AddNewRecord(std::move(record)); }

 private:
  Controller controller;
};

}  // namespace QoEventSystem
