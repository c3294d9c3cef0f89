// The ads layer's per-event costs at the sizes a long evening of play
// reaches: the debug log's append and a filtered read over 10,000 lines (the
// log grows for the whole process), and a cap test over 200 configured ids
// in each placement list. The debug log records only in builds with
// developer tools (configure the benchmarks with -DDEV_TOOLS=ON).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ads/DebugEventLogManager.h"
#include "ads/DebugEventLogView.h"
#include "ads/OrvoVideoAdsCache.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"

namespace {

using OrvoAdsHelper::DebugEventLogManager;

constexpr int kLines = 10000;
constexpr int kIds = 200;

// The log switched on, cleared and holding kLines lines: three requests
// for every failed load, over 40 placement ids.
DebugEventLogManager& LogOf10000Lines() {
  static bool enabled = false;
  if (!enabled) {
    engine::Prefs::UseMemory();
    DebugEventLogManager::EnableDebugLog();
    enabled = true;
  }
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  log.ClearVideoLogs();
  for (int i = 0; i < kLines; ++i) {
    const std::string id = "ca-app-pub-3940256099942544/" + std::to_string(i % 40);
    if (i % 4 == 3) {
      log.videoEvent_didResponse(OrvoVideoAdType::vungle, id, "no fill");
    } else {
      log.videoEvent_didRequest(OrvoVideoAdType::admob, id);
    }
  }
  return log;
}

// Appending lines 10,000 to 20,000 of a log; the time is per line.
void BM_AdsDebugLogAppendAfter10000Lines(benchmark::State& state) {
  DebugEventLogManager& log = LogOf10000Lines();
  if (!log.isDebugLogEnabled()) {
    state.SkipWithError("the debug log records only with developer tools (-DDEV_TOOLS=ON)");
    return;
  }
  int lines = 0;
  for (auto _ : state) {
    if (++lines == kLines) {
      state.PauseTiming();
      LogOf10000Lines();
      lines = 0;
      state.ResumeTiming();
    }
    log.videoEvent_didClick(OrvoVideoAdType::admob, "ca-app-pub-3940256099942544/7");
  }
}
BENCHMARK(BM_AdsDebugLogAppendAfter10000Lines);

// The window's text for one stage and network (2,500 of the 10,000 lines).
void BM_AdsDebugLogFilteredViewOf10000Lines(benchmark::State& state) {
  DebugEventLogManager& log = LogOf10000Lines();
  if (!log.isDebugLogEnabled()) {
    state.SkipWithError("the debug log records only with developer tools (-DDEV_TOOLS=ON)");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(log.GetVideoLogs("LoadFailed", "vungle"));
}
BENCHMARK(BM_AdsDebugLogFilteredViewOf10000Lines)->Unit(benchmark::kMicrosecond);

// The log window's text area taking the whole log of 10,000 lines and laying
// out the part it shows, as it does in the frame after new lines came.
void BM_AdsDebugLogWindowTextOf10000Lines(benchmark::State& state) {
  DebugEventLogManager& log = LogOf10000Lines();
  if (!log.isDebugLogEnabled()) {
    state.SkipWithError("the debug log records only with developer tools (-DDEV_TOOLS=ON)");
    return;
  }
  engine::HeadlessHost host;
  host.runtime().Scenes().Register("Empty", [] {});
  host.Boot("Empty");
  auto* label = engine::GameObject::Create("ContentText")->AddComponent<engine::Label>();
  label->SetSize({1020.0f, 40.0f});
  label->SetFontSize(28);
  label->SetOverflow(engine::TextOverflow::ResizeHeight);
  // Two texts in turn, so every iteration lays out afresh.
  const std::string texts[2] = {log.VideoLogs(), log.VideoLogs() + "<color=White>one more</color>\n\n"};
  int turn = 0;
  for (auto _ : state) {
    label->SetText(OrvoAdsHelper::DebugEventLogView::ShownPart(texts[turn ^= 1]));
    benchmark::DoNotOptimize(label->Layout());
  }
}
BENCHMARK(BM_AdsDebugLogWindowTextOf10000Lines)->Unit(benchmark::kMillisecond);

void BM_AdsCapTestOver200Ids(benchmark::State& state) {
  double now = 0.0;
  OrvoVideoAdsCache cache([&now] { return now; });
  std::vector<OrvoVideoPlacementIdModel> global;
  std::vector<OrvoVideoPlacementIdModel> negative;
  for (int i = 0; i < kIds; ++i) {
    global.push_back({OrvoVideoAdType::admob, "ca-app-pub-3940256099942544/" + std::to_string(1000 + i), 3});
    negative.push_back({OrvoVideoAdType::vungle, "VUNGLE-" + std::to_string(1000 + i), 1});
  }
  cache.Config({{"global", global}, {"negative", negative}}, 1800);
  const std::string last = global.back().placementId;
  for (auto _ : state) benchmark::DoNotOptimize(cache.IsCapReached(last, "global"));
}
BENCHMARK(BM_AdsCapTestOver200Ids);

}  // namespace
