// Frame cost of the leaderboard window over a 1,000-row board while it
// scrolls: the window recycles its 8 (or 9) row objects, refilling each row
// that scrolls into view, on the main scene with a full board behind it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "engine/ui/ScrollView.h"
#include "social/EventManager.h"
#include "social/RankView.h"
#include "support/FullBoardScene.h"
#include "ui/GameUIUtils.h"

namespace {

using bench_support::FullBoardScene;
using Varkel::WindowID;

std::shared_ptr<LeaderboardOutputModel> ThousandRows() {
  auto board = std::make_shared<LeaderboardOutputModel>();
  for (int i = 1; i <= 1000; ++i) {
    board->TopList.push_back({"cap_" + std::to_string(i), "Pilot " + std::to_string(i), "", i, "512.5",
                              std::to_string(i % 7), i % 5 == 0 ? 1 : 0, ""});
  }
  board->UserRank = 500;
  board->TotalPlayCount = 1000;
  return board;
}

// Scrolls 40 px a frame, back and forth over the whole list.
void ScrollingFrames(benchmark::State& state, bool nineRows) {
  FullBoardScene& scene = FullBoardScene::Get();
  if (nineRows) GameStateManager::SetUiLanguageSource([] { return std::string("Chinese"); });
  EventManager::Instance().HoldLeaderboardForTesting(RankType::Permanent, ThousandRows());
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  scene.host.RunFor(1.0);
  engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_RankView);
  engine::Transform* scrollAt = window != nullptr ? window->transform().FindDeep("_ItemScrollView") : nullptr;
  auto* scroll = scrollAt != nullptr ? scrollAt->gameObject().GetComponent<engine::ScrollView>() : nullptr;
  if (scroll == nullptr) {
    state.SkipWithError("the leaderboard window did not open");
    return;
  }
  float step = 40.0f;
  float travelled = 0.0f;
  const float length = 150.0f * 990.0f;
  for (auto _ : state) {
    scroll->MoveRelative({0.0f, step});
    travelled += step;
    if (travelled >= length || travelled <= 0.0f) step = -step;
    scene.host.Step();
  }
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
  scene.host.RunFor(0.5);
  GameStateManager::SetUiLanguageSource(nullptr);
}

void BM_RankViewScrollFrameEightRows(benchmark::State& state) { ScrollingFrames(state, false); }
BENCHMARK(BM_RankViewScrollFrameEightRows)->Unit(benchmark::kMicrosecond);

void BM_RankViewScrollFrameNineRows(benchmark::State& state) { ScrollingFrames(state, true); }
BENCHMARK(BM_RankViewScrollFrameNineRows)->Unit(benchmark::kMicrosecond);

}  // namespace
