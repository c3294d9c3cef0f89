// The per-frame cost of motion at the size of a busy main screen: a full
// track of planes on path tweens, pop-in tween components, trigger contacts
// among the screen's colliders, and a coin burst.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Collider.h"

namespace {

std::vector<engine::Vec2> TrackPoints() {
  std::vector<engine::Vec2> points;
  // The angle runs from 0 to 345 in steps of 15, so the points form a ring of radius 0.4 without
  // repeating the first one at 360.
  for (int i = 0; i < 24; ++i) points.push_back(engine::Vec2{0.4f, 0.0f}.Rotated(i * 15.0f));
  return points;
}

void BM_FrameWithPlanesOnPaths(benchmark::State& state) {
  engine::HeadlessHost host;
  const auto points = TrackPoints();
  for (int i = 0; i < state.range(0); ++i) {
    auto* plane = engine::GameObject::Create("Plane");
    // Endless loops keep the tween alive however many frames are measured; a finished one would
    // leave later frames with less work. Starting offsets of 0.5 s spread the planes out: plane 3
    // begins 1.5 s into its 10 s lap, and plane 20 a whole lap in.
    engine::Tweens::Path(*plane, points, 10.0f)->SetLoops(-1).Goto(i * 0.5f, true);
    engine::TweenScale::Begin(*plane, 0.5f, {1.0f, 1.0f})->SetStyle(engine::TweenStyle::PingPong);
  }
  for (auto _ : state) host.Step(1);
}
BENCHMARK(BM_FrameWithPlanesOnPaths)->Arg(12)->Arg(100);

void BM_FixedStepTriggers(benchmark::State& state) {
  engine::HeadlessHost host(engine::HeadlessOptions{.frameDelta = 0.02f});
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine::GameObject::Create("Button");
    // Rows of 20 at a pitch of 60 leave gaps of 10 between the 50-wide buttons, so they don't
    // touch each other. 100 buttons end at y = 240, while 400 reach 1140 and span the planes'
    // whole path.
    o->transform().SetLocalPosition({static_cast<float>(i % 20) * 60.0f, static_cast<float>(i / 20) * 60.0f});
    o->AddComponent<engine::Collider>()->SetSize({50.0f, 50.0f});
  }
  for (int i = 0; i < 12; ++i) {
    auto* o = engine::GameObject::Create("Plane");
    auto* c = o->AddComponent<engine::Collider>();
    c->SetSize({30.0f, 30.0f});
    c->SetTrigger(true);
    // All twelve planes take the same path in step, so they overlap one another as well as the
    // buttons. Yoyo sends them back over the grid.
    engine::Tweens::MoveLocal(*o, {1200.0f, 900.0f}, 5.0f)->SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) host.Step(1);
}
BENCHMARK(BM_FixedStepTriggers)->Arg(100)->Arg(400);

void BM_FrameWithCoinBurst(benchmark::State& state) {
  engine::HeadlessHost host;
  auto* effect = engine::GameObject::Create("Coins");
  auto* ps = effect->AddComponent<engine::ParticleSystem>();
  ps->Settings().maxParticles = static_cast<int>(state.range(0));
  // A rate of N per second with a one-second lifetime settles near N live particles, the same
  // number as the cap.
  ps->Settings().rateOverTime = static_cast<float>(state.range(0));
  ps->Settings().startLifetime = 1.0f;
  ps->Settings().gravity = {0.0f, -5.0f};
  ps->Play();
  // Fills the burst before timing starts, so the measured frames don't include its sparse
  // beginning.
  host.Step(60);
  for (auto _ : state) host.Step(1);
}
BENCHMARK(BM_FrameWithCoinBurst)->Arg(200)->Arg(1000);

}  // namespace
