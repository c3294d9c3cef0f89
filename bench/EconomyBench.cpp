// The board's income figures over a full main board built from the shipped
// tables: the HUD's income per second (every refresh of the income label)
// and the offline earnings of eight hours away (the return to the game and
// each reminder the game schedules).
#include <benchmark/benchmark.h>

#include "board/CalculateMoneyUtil.h"
#include "support/FullMainBoard.h"

namespace {

using FullBoard = bench_support::FullMainBoard;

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
