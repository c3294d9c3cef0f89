/*
 * Brings up the headless game for the system window tests and offers calls to wait for a window to
 * close. The resource root is set before the clip table is loaded, and the component types are
 * registered before the manager is created.
 */
#include "SystemWindowFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/shell/AppShellComponentTypes.h"
#include "ui/GameUIUtils.h"
#include "ui/UIComponentTypes.h"

namespace system_windows {

SystemWindowFixture::SystemWindowFixture() {
  engine::Resources::SetRoot(shippedRoot);
  engine::Audio::UseBackend(recorder);
  engine::Audio::SetClips(engine::AudioClipTable::LoadDefault());
  RegisterUIComponentTypes();
  RegisterAppShellComponentTypes();
  manager = engine::GameObject::Create("WindowManager")->AddComponent<Varkel::UICenterMasterManager>();
}

double SystemWindowFixture::RunUntilClosed(Varkel::WindowID id, double seconds) {
  const double until = Now() + seconds;
  while (Now() < until) {
    Host().Step();
    // Checked after the step, so a window that closes in the last frame still counts.
    if (!IsOnScreen(id)) return Now();
  }
  return -1.0;
}

bool SystemWindowFixture::IsOnScreen(Varkel::WindowID id) { return GameUIUtils::GetWindowObject(id) != nullptr; }

double SystemWindowFixture::Now() const { return engine::Time::ScaledTime(); }

}  // namespace system_windows
