#pragma once

#include <any>
#include <vector>

namespace Varkel {

// The event-arguments form of a notification payload, sent only through the
// sender-and-arguments form of NotificationController::SendNotification.
struct NotiEventArgs {
  std::vector<std::any> ParamArray;

  // The shared empty arguments that Notification::Args falls back to.
  static const NotiEventArgs& Empty();
};

}  // namespace Varkel
