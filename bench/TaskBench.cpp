// One total-earnings report to the achievement chains over the shipped
// chains of a full main board, the save of the whole list included: it
// runs on every coin gain of at least one coin, so on every lap.
#include <benchmark/benchmark.h>

#include "board/GameStateManager.h"
#include "quests/MSAchieveTaskController.h"
#include "support/FullMainBoard.h"

namespace {

void BM_AchievementTotalEarningsReport(benchmark::State& state) {
  bench_support::FullMainBoard board;
  // The chains of the medal-system generation, which every new install plays.
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
  MSAchieveTaskController chains(MSTaskTables::OfBoard());
  for (auto _ : state) chains.TotalEarningsChange();
  state.counters["tasks"] = static_cast<double>(chains.OnGoingAcieveTaskItems().size());
}
BENCHMARK(BM_AchievementTotalEarningsReport)->Unit(benchmark::kMicrosecond);

}  // namespace
