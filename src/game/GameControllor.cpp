/*
 * Starts the process-wide services once, from the start scene. Awake lets the first controller
 * through, fixes the service root, then attaches the services one after another; AttachService
 * finds or creates each named object, parents it and adds the component. The InitState flag is
 * what tells a first controller from a later one, and nothing here resets it.
 */
#include "game/GameControllor.h"

#include "game/GameManager.h"
#include "board/InitState.h"
#include "devtools/ExceptionHandler.h"
#ifdef GAME_DEV_TOOLS
#include "devtools/tools/DebuggerWindow.h"
#endif
#include "engine/core/Runtime.h"
#include "engine/routine/MainThread.h"
#include "board/GameTimeManager.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/crash/CrashReporterInit.h"
#include "platform/crash/CrashReporterSession.h"
#include "quests/WeakGuideManager.h"
#include "board/DeviceInputManager.h"
#include "ui/shell/LanguageManager.h"
#include "ui/shell/LocalNotificationManager.h"

namespace Orvo::Tarrow::Execute {

void GameControllor::Awake() {
  if (InitState::IsInit) {
    engine::Destroy(gameObject());
    return;
  }
  InitState::IsInit = true;
  engine::DontDestroyOnLoad(gameObject());

  engine::GameObject* root = engine::GameObject::Find(MANAGER_OBJECT_NAME);
  if (root == nullptr) root = engine::GameObject::Create(MANAGER_OBJECT_NAME);
  // Has to be set before the first AttachService, since SetParent reads the root from this field.
  manager = root;

  // The crash reporter's objects come first, so they are already in place while the later services
  // start.
  AttachService<platform::CrashReporterInit>(platform::CrashReporterInit::kObjectName, false);
  AttachService<platform::CrashReporterSession>(platform::CrashReporterSession::kObjectName, false);
  AttachService<ExceptionHandler>("ExceptionHandler", true);
  AttachMainThreadDispatcher();
  AttachService<platform::IronSourceEvents>(platform::IronSourceEvents::kObjectName, false);
  AttachService<LanguageManager>("LanguageManager", true);
  AttachService<GameTimeManager>("GameTimeManager", true);
  AttachService<GameManager>("GameManager", true);
  AttachService<LocalNotificationManager>("LocalNotificationManager", true);
  AttachService<WeakGuideManager>("WeakGuideManager", true);
  AttachService<DeviceInputManager>("DeviceInputManager", true);
#ifdef GAME_DEV_TOOLS
  // The log console of developer builds.
  AttachService<DebuggerWindow>("DebuggerWindow", true);
#endif
}

// If the root can no longer be reached, the child silently keeps its present parent.
void GameControllor::SetParent(engine::GameObject& child) {
  if (engine::GameObject* root = manager.Get()) child.transform().SetParent(&root->transform());
}

template <typename T>
void GameControllor::AttachService(const char* objectName, bool persistent) {
  // An object of that name already in the scene is reused, with whatever else it carries;
  // otherwise an empty one is made.
  engine::GameObject* object = engine::GameObject::Find(objectName);
  if (object == nullptr) object = engine::GameObject::Create(objectName);
  SetParent(*object);
  // Parenting comes before this line because adding the component starts it, so its start-up code
  // already sees the object under the root.
  object->AddComponent<T>();
  if (persistent) engine::DontDestroyOnLoad(*object);
}

// The dispatcher makes its own object on first use ("MainThreadDispatcher")
// and is found through that; here it starts (if nothing used it yet) and
// joins the service root.
void GameControllor::AttachMainThreadDispatcher() {
  engine::GameObject& object = engine::MainThreadDispatcher::Instance().gameObject();
  SetParent(object);
  engine::DontDestroyOnLoad(object);
}

}  // namespace Orvo::Tarrow::Execute
