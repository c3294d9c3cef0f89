/*
 * Applies one listener to a whole id list on the bus. An id listed twice is registered twice, so
 * removal needs the same list to undo it fully.
 */
#include "ui/NotifyListRegistration.h"

#include "ui/NotificationController.h"

namespace Varkel {

void RegisterNotifyList(const std::vector<std::uint32_t>& ids, const NotificationDelegate& listener) {
  auto& bus = NotificationController::Instance();
  for (std::uint32_t id : ids) bus.RegisterNotify(id, listener);
}

void RemoveNotifyList(const std::vector<std::uint32_t>& ids, const NotificationDelegate& listener) {
  auto& bus = NotificationController::Instance();
  for (std::uint32_t id : ids) bus.RemoveEventListener(id, listener);
}

}  // namespace Varkel
