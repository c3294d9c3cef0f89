/*
 * Boots a host on a bare main scene, fills the in-memory saves with a full board, then has
 * InstanceManager set up the level's game data.
 */
#include "support/FullMainBoard.h"

#include <string>

#include "board/UserOwnedPlane.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "game/GameAssembly.h"

namespace bench_support {

FullMainBoard::FullMainBoard() {
  GameAssembly::Install();
  engine::Prefs::UseMemory();
  host.runtime().Scenes().Register("MainScene", [] {});
  host.Boot("MainScene");
  NativeDataManager& saves = NativeDataManager::Instance();
  saves.SetUserLevel(40);
  saves.SetMaxPlaneLevelEverShow(30);
  saves.SetCurCanBuySpeedBoosterLevel(3);
  saves.SetCurCanBuyTrackEquipLevel(4);
  engine::Json planes = engine::Json::object();
  for (int cell = 0; cell < 16; ++cell) {
    UserOwnedPlane plane;
    // Levels 14 to 29, a different one in each cell, all under the 30 saved above.
    plane.OwnedPlaneLevel = 14 + cell;
    plane.OwnedPlanePos = cell;
    plane.IsInPlay = cell < 10;
    planes[std::to_string(cell)] = plane.ToJson();
  }
  saves.SetUserOwnedPlaneDic(engine::JsonText::Write(planes));
  // Comes last so that the saves above are in place when the level is initialised.
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
}

}  // namespace bench_support
