// The board's income figures over a full main board built from the shipped
// tables: the HUD's income per second (every refresh of the income label)
// and the offline earnings of eight hours away (the return to the game and
// each reminder the game schedules).
#include <benchmark/benchmark.h>

#include <string>

#include "board/CalculateMoneyUtil.h"
#include "board/UserOwnedPlane.h"
#include "engine/host/HeadlessHost.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"

namespace {

// The top user level's 16 cells, every one with a plane, ten of them flying,
// a speed booster and track equipment owned.
class FullBoard {
 public:
  FullBoard() {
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
      plane.OwnedPlaneLevel = 14 + cell;
      plane.OwnedPlanePos = cell;
      plane.IsInPlay = cell < 10;
      planes[std::to_string(cell)] = plane.ToJson();
    }
    saves.SetUserOwnedPlaneDic(engine::JsonText::Write(planes));
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  }

 private:
  engine::HeadlessHost host;
};

void BM_TotalProfitPerSecOfAFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(CalculateMoneyUtil::GetTotalProfitPerSec());
}
BENCHMARK(BM_TotalProfitPerSecOfAFullBoard);

void BM_OfflineMoneyOfEightHours(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(CalculateMoneyUtil::GetOfflineMoney(8 * 3600));
}
BENCHMARK(BM_OfflineMoneyOfEightHours);

}  // namespace
