// What the developer build's log console costs: a message taken in with the
// list full (beside the same message with no console), and one GUI pass of
// the open console drawing its 300 lines.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"

#ifdef GAME_DEV_TOOLS
#include "devtools/tools/DebuggerWindow.h"
#include "engine/gui/ImmediateGui.h"
#endif

namespace {

void BM_LogMessageWithoutConsole(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::LogCapture quiet;
  for (auto _ : state) engine::Log::Info("coins saved: 1,234,567");
}
BENCHMARK(BM_LogMessageWithoutConsole);

#ifdef GAME_DEV_TOOLS
DebuggerWindow& FullConsole(engine::HeadlessHost& host) {
  auto* console = engine::GameObject::Create("DebuggerWindow")->AddComponent<DebuggerWindow>();
  host.Step();
  for (int i = 0; i < 300; ++i) {
    engine::Log::Write(i % 7 == 0 ? engine::LogType::Error : engine::LogType::Log,
                       "message " + std::to_string(i), "at Board.Update\nat Runtime.Frame");
  }
  return *console;
}

void BM_LogMessageIntoFullConsole(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::LogCapture quiet;
  FullConsole(host);
  for (auto _ : state) engine::Log::Info("coins saved: 1,234,567");
}
BENCHMARK(BM_LogMessageIntoFullConsole);

void BM_OpenConsoleDrawingPass(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::LogCapture quiet;
  FullConsole(host);
  host.Tap({60.0f, 1920.0f - 60.0f});  // the frame-rate button opens the full window
  host.Step(3);
  auto* gui = host.runtime().GetSystem<engine::gui::ImmediateGui>();
  for (auto _ : state) gui->OnRender();
  state.counters["vertices"] = static_cast<double>(gui->LastFrame().vertices.size());
}
BENCHMARK(BM_OpenConsoleDrawingPass)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
