/*
 * Keeps raw switch values in an array and applies the build and master-switch conditions on
 * reading, so a stored value survives while it reads false.
 */
#include "devtools/DebugManager.h"

#include "engine/host/Application.h"

void DebugManager::SetConfig(int index, bool value) {
  if (index < 0 || index >= kSwitchCount) return;
  switches[static_cast<std::size_t>(index)] = value;
}

bool DebugManager::IsDebug() const { return engine::Application::DevToolsEnabled() && switches[0]; }

bool DebugManager::IsOn(DebugName name) const {
  const auto index = static_cast<std::size_t>(name);
  if (index >= switches.size()) return false;
  return IsDebug() && switches[index];
}
