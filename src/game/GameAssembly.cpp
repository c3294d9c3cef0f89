#include "game/GameAssembly.h"

#include "foundation/scene/InstanceManager.h"
#include "game/SceneManagerFactories.h"

void GameAssembly::Install() { InstanceManager::SetDefaultFactories(&SceneManagerFactories::Defaults); }
