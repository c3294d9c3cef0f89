// A behaviour record with the player's state over a full main board built
// from the shipped tables: every record starts with it, and the state
// reports (launch, background, every 300 s) add the whole game-state picture
// with the apron text. Target: under 20 µs for a state report's record.
#include <benchmark/benchmark.h>

#include "online/QoBehaviorEventCatalogue.h"
#include "online/QoBehaviorEventModel.h"
#include "support/FullMainBoard.h"

namespace {

using FullBoard = bench_support::FullMainBoard;

void BM_BehaviourRecordWithThePlayersState(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) {
    QoEventSystem::QoBehaviorEventModel record("level_up");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_BehaviourRecordWithThePlayersState);

void BM_StateReportRecordWithTheWholeSnapshot(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) {
    auto record = QoBehaviorEventCatalogue::Build(QoBehaviorEvent::TrackArponStatus, "", {});
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_StateReportRecordWithTheWholeSnapshot);

void BM_EventRecordWithItsFields(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) {
    auto record = QoBehaviorEventCatalogue::Build(QoBehaviorEvent::TrackGetOfflineReward, "",
                                                  {"ad", "money", 3600, 12.5, 2, 1.5, 3});
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_EventRecordWithItsFields);

}  // namespace
