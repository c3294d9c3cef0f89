#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvo::Tarrow::Execute {

// The start scene's start-up controller. The first one in the process keeps
// itself across scene loads, finds or makes the root object "Manager" and
// attaches the process-wide services under it in a fixed order: the crash
// reporter's two start-up objects, "ExceptionHandler", the main-thread
// dispatcher, the IronSource event receiver, "LanguageManager",
// "GameTimeManager", "GameManager", "LocalNotificationManager",
// "WeakGuideManager" and "DeviceInputManager". A component starts when it is
// attached, so this is also the order in which the services start: the
// clock has the corrected time before the game manager builds the boards.
//
// A controller in a start scene loaded again destroys its own object and
// builds nothing.
class GameControllor : public engine::Component {
 public:
  static constexpr const char* MANAGER_OBJECT_NAME = "Manager";

  // The service root.
  engine::Ref<engine::GameObject> manager;

  // Puts `child` under the service root.
  void SetParent(engine::GameObject& child);

 protected:
  void Awake() override;

 private:
  template <typename T>
  void AttachService(const char* objectName, bool persistent);
  void AttachMainThreadDispatcher();
};

}  // namespace Orvo::Tarrow::Execute
