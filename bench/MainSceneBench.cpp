// Frame cost of the main scene with a full board (16 planes, 10 flying, the
// HUD): a headless game frame, and the drawing of a frame at the default
// window size (540x960) with SDL's software renderer, against the yardstick
// of one full-window copy of a 540x960 texture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "foundation/BigNumber.h"
#include "board/MoneyManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "foundation/scene/InstanceManager.h"
#include "support/FullBoardScene.h"

namespace {

using bench_support::FullBoardScene;

// This thread's CPU time: the machine is shared, so wall time would count
// other programs' turns.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_MainSceneGameFrameHeadless(benchmark::State& state) {
  FullBoardScene& scene = FullBoardScene::Get();
  for (auto _ : state) scene.host.Step();
}
BENCHMARK(BM_MainSceneGameFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frame with the coin label counting: a lap's worth of coins lands
// with its animation every 30 frames, so the label is always counting and
// every HUD item follows the money notifications.
void BM_MainSceneGameFrameWithCountingCoins(benchmark::State& state) {
  FullBoardScene& scene = FullBoardScene::Get();
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  int frame = 0;
  for (auto _ : state) {
    if (money != nullptr && frame++ % 30 == 0) money->AddUserMoney(BigNumber(1234.0, 1), true);
    scene.host.Step();
  }
}
BENCHMARK(BM_MainSceneGameFrameWithCountingCoins)->Unit(benchmark::kMicrosecond);

// As the window draws it: its surface keeps the last picture, and a frame
// draws again only what changed (the planes on the track, their trails).
void BM_MainSceneDrawnFrameAt540x960(benchmark::State& state) {
  FullBoardScene& scene = FullBoardScene::Get();
  engine::OffscreenRenderer window(540, 960);
  window.Render(scene.host.runtime());
  double redrawn = 0.0, still = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.host.Step();
    state.ResumeTiming();
    window.Render(scene.host.runtime());
    redrawn += window.Scene().LastRedrawnShare();
    still += static_cast<double>(window.Scene().LastStillThings());
  }
  state.counters["redrawn_share"] = redrawn / static_cast<double>(state.iterations());
  state.counters["still_things"] = still / static_cast<double>(state.iterations());
}
// Over half a minute of play or more: the planes fly at their levels' speeds,
// so they spread round the track and bunch again, and a frame redraws from
// a tenth to two fifths of the window.
BENCHMARK(BM_MainSceneDrawnFrameAt540x960)->Unit(benchmark::kMillisecond)->MinTime(8.0);

// Five minutes of game time on the full board, each frame stepped and drawn
// at 540x960 as the window draws it; the figures are those of minutes 2 to
// 5, after the planes have spread round the track: the drawn frame's CPU
// time, the share of the window drawn again, the share of a core at 60
// frames a second (game step and drawing), how many things a frame drew
// and how many of them came from the still layer. About a minute of CPU, so it runs only when asked
// (SKYPORT_LONG_BENCH=1).
void BM_MainSceneMinutes2To5DrawnAt540x960(benchmark::State& state) {
  if (std::getenv("SKYPORT_LONG_BENCH") == nullptr) {
    state.SkipWithError("five minutes of game time: set SKYPORT_LONG_BENCH=1 to run it");
    return;
  }
  constexpr int kFramesPerSecond = 60;
  constexpr int kFrom = 2 * 60 * kFramesPerSecond, kTo = 5 * 60 * kFramesPerSecond;
  FullBoardScene& scene = FullBoardScene::Get();
  engine::OffscreenRenderer window(540, 960);
  for (auto _ : state) {
    double stepSeconds = 0.0, drawSeconds = 0.0, redrawn = 0.0, drawn = 0.0, still = 0.0;
    for (int frame = 0; frame < kTo; ++frame) {
      const double t0 = CpuSeconds();
      scene.host.Step();
      const double t1 = CpuSeconds();
      window.Render(scene.host.runtime());
      if (frame < kFrom) continue;
      const double t2 = CpuSeconds();
      stepSeconds += t1 - t0;
      drawSeconds += t2 - t1;
      redrawn += window.Scene().LastRedrawnShare();
      drawn += static_cast<double>(window.Scene().LastDrawCount());
      still += static_cast<double>(window.Scene().LastStillThings());
    }
    const double frames = kTo - kFrom;
    state.SetIterationTime(drawSeconds / frames);
    state.counters["step_ms"] = 1000.0 * stepSeconds / frames;
    state.counters["draw_ms"] = 1000.0 * drawSeconds / frames;
    state.counters["redrawn_share"] = redrawn / frames;
    state.counters["drawn_things"] = drawn / frames;
    state.counters["still_things"] = still / frames;
    state.counters["core_percent"] = 100.0 * (stepSeconds + drawSeconds) / frames * kFramesPerSecond;
  }
}
BENCHMARK(BM_MainSceneMinutes2To5DrawnAt540x960)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole picture every frame: a window that changes all over, or one
// whose output does not keep its picture.
void BM_MainSceneDrawnWholeAt540x960(benchmark::State& state) {
  FullBoardScene& scene = FullBoardScene::Get();
  engine::OffscreenRenderer window(540, 960);
  window.Render(scene.host.runtime());
  for (auto _ : state) {
    state.PauseTiming();
    scene.host.Step();
    window.ForgetPicture();
    state.ResumeTiming();
    window.Render(scene.host.runtime());
  }
}
BENCHMARK(BM_MainSceneDrawnWholeAt540x960)->Unit(benchmark::kMillisecond);

// Yardstick: the cheapest full picture a 540x960 window can show.
void BM_CopyOfA540x960TextureToTheWindow(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 540, 960);
  std::vector<std::uint8_t> pixels(540 * 960 * 4, 200);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 540 * 4);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_CopyOfA540x960TextureToTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
