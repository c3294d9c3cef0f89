#include "game/GameAssembly.h"

#include <optional>
#include <string>

#include "foundation/platform/DesktopPlatform.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "game/SceneManagerFactories.h"
#include "online/BackendSettings.h"
#include "social/EventManager.h"

void GameAssembly::Install() {
  InstanceManager::SetDefaultFactories(&SceneManagerFactories::Defaults);
  // An event scene's board (its container and its save keys) is the one of
  // the timed event the events hold now.
  LevelManager::SetTimedEventSource([]() -> std::optional<std::string> {
    if (auto timed = EventManager::Instance().GetCurrentEventModel(RankType::Timed)) return timed->EventId;
    return std::nullopt;
  });
  DesktopPlatform::SetServerAddressSource([] { return BackendSettings::ServerAddress(); });
}
