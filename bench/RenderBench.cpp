// Frame cost of drawing with the software renderer offscreen: the toolkit
// demo, and a crowded screen of 500 sprites and 100 labels drawn whole each
// frame. redrawn_share is the share of the output a frame drew (1: whole).
#include <benchmark/benchmark.h>

#include <string>

#ifdef GAME_DEV_TOOLS
#include "devtools/DemoScene.h"
#endif
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

namespace {

// The toolkit demo is a developer scene: measured in developer builds.
#ifdef GAME_DEV_TOOLS
void BM_RenderDemoScene(benchmark::State& state) {
  engine::HeadlessHost host;
  devtools::DemoScene::Register(host.runtime().Scenes());
  host.Boot(devtools::DemoScene::kName);
  host.Step();
  engine::OffscreenRenderer renderer;
  renderer.Render(host.runtime());
  double redrawn = 0.0;
  for (auto _ : state) {
    host.Step();
    renderer.Render(host.runtime());
    redrawn += renderer.Scene().LastRedrawnShare();
  }
  state.counters["redrawn_share"] = redrawn / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderDemoScene)->Unit(benchmark::kMillisecond);
#endif

void BM_Render500SpritesAnd100Labels(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::GameObject& root = engine::UIRoot::Ensure();
  engine::GameObject* board = engine::GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Plane", board);
    o->transform().SetLocalPosition({-480.0f + (i % 25) * 40.0f, -900.0f + (i / 25) * 90.0f});
    auto* s = o->AddComponent<engine::Sprite>();
    s->SetAtlasPath("Atlas/Common/PlaneAtlas");
    s->SetSpriteName("plane" + std::to_string(1 + i % 50));
    s->SetSize({80, 80});
  }
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Label", board);
    o->transform().SetLocalPosition({-400.0f + (i % 5) * 200.0f, -900.0f + (i / 5) * 90.0f});
    auto* l = o->AddComponent<engine::Label>();
    l->SetText("Lv." + std::to_string(i));
    l->SetFontSize(28);
    l->SetDepth(1);
  }
  host.Step();
  engine::OffscreenRenderer renderer;
  renderer.Render(host.runtime());
  double redrawn = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    host.Step();
    // The scene stands still: without this the surface would keep its
    // picture and a frame would draw nothing.
    renderer.ForgetPicture();
    state.ResumeTiming();
    renderer.Render(host.runtime());
    redrawn += renderer.Scene().LastRedrawnShare();
  }
  state.counters["redrawn_share"] = redrawn / static_cast<double>(state.iterations());
  state.counters["drawn"] = static_cast<double>(renderer.Scene().LastDrawCount());
}
BENCHMARK(BM_Render500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);

}  // namespace
