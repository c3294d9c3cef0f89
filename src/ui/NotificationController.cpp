/*
 * Keeps a listener list per id and calls it synchronously on a send. The lists are shared and
 * immutable: adding or removing builds a new list and swaps it into the map, while Dispatch holds
 * the one it began with, so listeners may change registrations in the middle of a send.
 */
#include "ui/NotificationController.h"

#include <algorithm>

namespace Varkel {

void NotificationController::RegisterNotify(std::uint32_t eventKey, NotificationDelegate listener) {
  auto next = std::make_shared<std::vector<NotificationDelegate>>();
  if (auto it = eventListeners.find(eventKey); it != eventListeners.end()) *next = *it->second;
  next->push_back(std::move(listener));
  eventListeners[eventKey] = std::move(next);
}

void NotificationController::RemoveEventListener(std::uint32_t eventKey, const NotificationDelegate& listener) {
  auto it = eventListeners.find(eventKey);
  if (it == eventListeners.end()) return;
  const std::vector<NotificationDelegate>& current = *it->second;
  const auto last = std::find(current.rbegin(), current.rend(), listener);
  if (last == current.rend()) return;
  auto next = std::make_shared<std::vector<NotificationDelegate>>(current);
  // Turns the reverse iterator into a forward index. With listeners A, B, A and B removed, the
  // distance from last to rend is 2, so index 1 is erased.
  next->erase(next->begin() + (std::distance(last, current.rend()) - 1));
  // HasEventListener only looks for the key, so an empty list left in the map would make it return
  // true.
  if (next->empty()) {
    RemoveEventListener(eventKey);
  } else {
    it->second = std::move(next);
  }
}

void NotificationController::RemoveEventListener(std::uint32_t eventKey) { eventListeners.erase(eventKey); }

bool NotificationController::HasEventListener(std::uint32_t eventKey) const {
  return eventListeners.count(eventKey) != 0;
}

void NotificationController::SendNotification(std::uint32_t eventKey, std::vector<std::any>& param) {
  Dispatch(eventKey, nullptr, param);
}

void NotificationController::SendNotification(std::uint32_t eventKey, std::vector<std::any>&& param) {
  Dispatch(eventKey, nullptr, param);
}

void NotificationController::SendNotification(std::uint32_t eventKey, engine::Ref<engine::Object> sender,
                                              NotiEventArgs args) {
  // Skips building the payload when nobody listens.
  if (!HasEventListener(eventKey)) return;
  std::vector<std::any> param{std::any(std::move(args))};
  Dispatch(eventKey, std::move(sender), param);
}

void NotificationController::Dispatch(std::uint32_t eventKey, engine::Ref<engine::Object> sender,
                                      std::vector<std::any>& param) {
  auto it = eventListeners.find(eventKey);
  if (it == eventListeners.end()) return;
  // The copied pointer keeps the list alive even if a listener removes the whole id, which would
  // invalidate the iterator.
  const ListenerList snapshot = it->second;
  const Notification notification{std::move(sender), param, eventKey};
  for (const NotificationDelegate& listener : *snapshot) listener(notification);
}

}  // namespace Varkel

