#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "ui/NotiEventArgs.h"
#include "ui/Notification.h"
#include "ui/NotificationDelegate.h"
#include "ui/VarkelSingletons.h"

namespace Varkel {

// The notification bus of the process: ids (NotifyConst) to listeners.
//
// A send is synchronous: it calls the id's listeners, as they were when the
// send began, in registration order, on the caller's thread, and returns when
// the last has returned. Listeners added during a send run from the next send
// on; listeners removed during a send still run in it if they come later. A
// listener may send in turn (depth first). The bus catches nothing: an
// exception from a listener skips the rest and reaches the sender. A send for
// an id without listeners is dropped, not kept for later ones. Main thread.
class NotificationController : public Singleton<NotificationController> {
 public:
  using NotificationDelegate = Varkel::NotificationDelegate;

  // Appends the listener; registering it twice makes it run twice.
  void RegisterNotify(std::uint32_t eventKey, NotificationDelegate listener);
  // Removes the last registration equal to the listener; an id whose last
  // listener goes loses its entry.
  void RemoveEventListener(std::uint32_t eventKey, const NotificationDelegate& listener);
  // Removes every listener of the id.
  void RemoveEventListener(std::uint32_t eventKey);
  bool HasEventListener(std::uint32_t eventKey) const;

  // The listeners share one record whose `param` is this very array.
  void SendNotification(std::uint32_t eventKey, std::vector<std::any>& param);
  void SendNotification(std::uint32_t eventKey, std::vector<std::any>&& param = {});
  // The form with a sender: `param` is a one-element array holding `args`.
  void SendNotification(std::uint32_t eventKey, engine::Ref<engine::Object> sender, NotiEventArgs args);

 private:
  // Replaced, never edited, so that a send keeps the list it started with.
  using ListenerList = std::shared_ptr<const std::vector<NotificationDelegate>>;

  void Dispatch(std::uint32_t eventKey, engine::Ref<engine::Object> sender, std::vector<std::any>& param);

  std::unordered_map<std::uint32_t, ListenerList> eventListeners;
};

}  // namespace Varkel
