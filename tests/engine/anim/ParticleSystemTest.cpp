/*
 * Runs particle systems and trails under a headless host and checks what shows from outside:
 * particle counts, positions, collision calls and quads. A test configures an emitter or trail
 * after adding it, starts it with Play or Emit where that is needed, and then steps the host by
 * whole frames of 0.1 s, so that ages and distances can be worked out by hand. Collision calls
 * reach the test through a journal, which a small component writes by way of a global pointer that
 * the fixture sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleCollisionReceiver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/PanelQueries.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vec2;
using testing::ElementsAre;

namespace {

// Set by the Particles fixture before each of its tests, because a component made by AddComponent
// has no other route to the test's journal. It is null until then, so HitNotes belongs in
// Particles tests.
std::vector<std::string>* g_journal = nullptr;

// Notes who was hit, by whom and in which frame. The test puts it on both the emitter and the
// target, so one hit should give two entries.
class HitNotes : public engine::Component, public engine::ParticleCollisionReceiver {
 public:
  void OnParticleCollision(GameObject& other) override {
    g_journal->push_back(gameObject().Name() + " hit by " + other.Name() + " @" +
                         std::to_string(engine::Time::FrameCount()));
  }
};

// Members are built in the order they are declared, so the host and the journal exist before the
// object is created.
class Particles : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }

  // An emitter that does not start by itself, straight up at 10 units/s.
  ParticleSystem* MakeEmitter(GameObject* object) {
    // Stopping with true also clears what may have been emitted, so a test begins with no
    // particles. With the rate at zero, particles come just from the rate, bursts or Emit calls
    // that the test itself adds. A particle lives 1 s and, without gravity, climbs 10 units in
    // that time.
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->Stop(true);
    auto& s = ps->Settings();
    s.rateOverTime = 0.0f;
    s.startLifetime = 1.0f;
    s.startSpeed = 10.0f;
    s.startSize = 1.0f;
    return ps;
  }

  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  std::vector<std::string> journal;
  GameObject* object = GameObject::Create("Effect");
};

// At 20 a second a frame of 0.1 s brings 2 particles, so 5 frames give 10. After 15 frames the
// count has levelled off at 20, since particles now expire as fast as they come.
TEST_F(Particles, EmitsAtItsRateLivesItsLifetimeAndNeverExceedsTheMaximum) {
  auto* ps = MakeEmitter(object);
  ps->Settings().rateOverTime = 20.0f;
  ps->Play();
  host.Step(5);
  EXPECT_EQ(ps->ParticleCount(), 10);
  host.Step(10);
  EXPECT_EQ(ps->ParticleCount(), 20) << "a second's worth alive at a time";
  // Lowering the maximum trims the live particles at once, without waiting for a frame, and the
  // cap holds while the emitter keeps running.
  ps->SetMaxParticles(5);
  EXPECT_EQ(ps->ParticleCount(), 5);
  host.Step(3);
  EXPECT_EQ(ps->ParticleCount(), 5);
}

// The clock reads 0.1 s, 0.6 s, 1.1 s and 1.7 s at the four groups of checks. By 1.1 s the cycle
// of 1 s is over and the first 3 particles have expired, while the 2 from 0.5 s live until about
// 1.5 s.
TEST_F(Particles, BurstsFireOncePerCycleAndAOneCycleEffectComesToAStop) {
  auto* ps = MakeEmitter(object);
  ps->Settings().looping = false;
  ps->Settings().duration = 1.0f;
  ps->Settings().bursts = {{0.0f, 3}, {0.5f, 2}};
  ps->Play();
  // A playing system counts as alive before its first particle exists.
  EXPECT_TRUE(ps->IsAlive());
  host.Step(1);
  EXPECT_EQ(ps->ParticleCount(), 3) << "the burst at 0 comes at once";
  host.Step(5);
  EXPECT_EQ(ps->ParticleCount(), 5);
  host.Step(5);
  EXPECT_FALSE(ps->IsEmitting()) << "one cycle only";
  EXPECT_FALSE(ps->HasStopped()) << "the later burst is still alive";
  host.Step(6);
  EXPECT_TRUE(ps->HasStopped());
}

TEST_F(Particles, LoopingRepeatsItsBursts) {
  auto* ps = MakeEmitter(object);
  ps->Settings().duration = 0.5f;
  // A lifetime far longer than the test keeps expiry out of the count, which then equals the
  // number of bursts fired: at 0, 0.25, 0.5, 0.75 and 1.0 s.
  ps->Settings().startLifetime = 10.0f;
  ps->Settings().bursts = {{0.0f, 1}, {0.25f, 1}};
  ps->Play();
  host.Step(10);  // 1 s: cycles start at 0, 0.5 and 1.0
  EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(Particles, StopLetsParticlesRunOutAndClearRemovesThem) {
  auto* ps = MakeEmitter(object);
  ps->Settings().rateOverTime = 10.0f;
  ps->Play();
  host.Step(5);
  ps->Stop();
  // One particle a frame for 5 frames leaves the oldest about 0.5 s old. Two more frames bring it
  // to about 0.7 s, still short of its 1 s, so a changed count could come only from further
  // emission.
  const int left = ps->ParticleCount();
  host.Step(2);
  EXPECT_EQ(ps->ParticleCount(), left) << "none emitted, none yet expired";
  host.Step(10);
  EXPECT_TRUE(ps->HasStopped());

  // A system that has run out can be played again. Stop(true) then empties it in the same call,
  // with no frame in between.
  ps->Play();
  host.Step(3);
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->HasStopped());
}

TEST_F(Particles, LiveParticlesCanBeReadChangedAndRemoved) {
  auto* ps = MakeEmitter(object);
  // Emit works on a stopped system, and its particles still age and move: after 2 frames they are
  // 0.2 s old and 10 * 0.2 = 2 units up.
  ps->Emit(3);
  host.Step(2);
  std::vector<Particle> buffer;
  ASSERT_EQ(ps->GetParticles(buffer), 3);
  EXPECT_FLOAT_EQ(buffer[0].startLifetime, 1.0f);
  EXPECT_NEAR(buffer[0].remainingLifetime, 0.8f, 1e-4f);
  EXPECT_NEAR(buffer[0].Age(), 0.2f, 1e-4f);
  EXPECT_NEAR(buffer[0].position.y, 2.0f, 1e-4f);

  // A particle handed back with no lifetime left is dropped, and the others keep their order, so
  // buffer[2] becomes particle 1.
  buffer[1].remainingLifetime = -1.0f;
  buffer[2].position = {50.0f, 0.0f};
  ps->SetParticles(buffer, 3);
  ASSERT_EQ(ps->ParticleCount(), 2);
  EXPECT_FLOAT_EQ(ps->Particles()[1].position.x, 50.0f);
}

// Both emitters move by 100 after emitting, and a start speed of zero leaves the emitter's move as
// the one thing that can shift a particle. The world-space one stays at 0 and the local one ends
// at 100.
TEST_F(Particles, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
  GameObject* worldObject = GameObject::Create("World");
  auto* world = MakeEmitter(worldObject);
  world->Settings().simulationSpace = engine::SimulationSpace::World;
  world->Settings().startSpeed = 0.0f;
  auto* local = MakeEmitter(object);
  local->Settings().startSpeed = 0.0f;
  world->Emit(1);
  local->Emit(1);
  worldObject->transform().SetLocalPosition({100.0f, 0.0f});
  object->transform().SetLocalPosition({100.0f, 0.0f});
  host.Step(1);
  EXPECT_THAT(world->WorldPositionOf(world->Particles()[0]).x, testing::FloatEq(0.0f));
  EXPECT_THAT(local->WorldPositionOf(local->Particles()[0]).x, testing::FloatEq(100.0f));
}

TEST_F(Particles, GravityBendsThePathAndAFrozenClockFreezesThem) {
  auto* ps = MakeEmitter(object);
  // One frame of this gravity takes 100 * 0.1 = 10 off the upward speed of 10, which leaves
  // exactly zero.
  ps->Settings().gravity = {0.0f, -100.0f};
  ps->Emit(1);
  host.Step(1);
  EXPECT_NEAR(ps->Particles()[0].velocity.y, 0.0f, 1e-4f);
  // The host goes on stepping at time scale zero, but neither position nor age advances: the
  // lifetime left stays at the 0.9 s of the single frame that counted.
  engine::Time::SetTimeScale(0.0f);
  const Vec2 frozen = ps->Particles()[0].position;
  host.Step(5);
  EXPECT_FLOAT_EQ(ps->Particles()[0].position.y, frozen.y);
  EXPECT_FLOAT_EQ(ps->Particles()[0].remainingLifetime, 0.9f);
}

// The target spans y 24 to 26 and the particle moves from 20 to 30 in frame 3, so no frame ends
// inside the target. The hit is found only if the whole path of the frame is tested. The
// collider's object is told first, then the emitter's.
TEST_F(Particles, AParticleHitsACollidersObjectOnceAndBothSidesHearOfIt) {
  object->AddComponent<HitNotes>();
  auto* ps = MakeEmitter(object);
  ps->Settings().collides = true;
  ps->Settings().startSpeed = 100.0f;  // 10 units a frame: through a thin target
  ps->Settings().collisionLayers = 1 << 5;

  GameObject* coinIcon = GameObject::Create("CoinIcon");
  coinIcon->SetLayer(5);
  coinIcon->transform().SetLocalPosition({0.0f, 25.0f});
  coinIcon->AddComponent<engine::Collider>()->SetSize({20.0f, 2.0f});
  coinIcon->AddComponent<HitNotes>();
  // The particle crosses this collider in frame 2, before it reaches the coin. The mask admits
  // layer 5 alone, so it must pass through without losing its life.
  GameObject* other = GameObject::Create("OtherLayer");
  other->transform().SetLocalPosition({0.0f, 15.0f});
  other->AddComponent<engine::Collider>()->SetSize({20.0f, 2.0f});

  ps->Emit(1);
  host.Step(5);
  EXPECT_THAT(journal, ElementsAre("CoinIcon hit by Effect @3", "Effect hit by CoinIcon @3"));
  // Only 0.5 s of the 1 s lifetime has passed, so the particle cannot have expired by age.
  EXPECT_EQ(ps->ParticleCount(), 0) << "the hit used up its life";
}

TEST_F(Particles, ParticleRenderersTakeTheWindowsSortingShiftButTrailsDoNot) {
  auto* ps = object->AddComponent<ParticleSystem>();
  auto* trail = GameObject::Create("Trail", object)->AddComponent<engine::TrailRenderer>();
  ps->SetSortingOrder(3);
  trail->SetSortingOrder(3);
  // The shift is added to the order already set, 3 + 150 = 153. The trail sits on a child of the
  // same object and must keep its 3.
  engine::PanelQueries::AddToParticleSortingOrders(*object, 150);
  EXPECT_EQ(ps->SortingOrder(), 153);
  EXPECT_EQ(trail->SortingOrder(), 3);
}

TEST_F(Particles, DrawsOneSquarePerParticleSizedInTheWorld) {
  object->transform().SetLocalScale({2.0f, 2.0f});
  auto* ps = MakeEmitter(object);
  ps->Settings().startSpeed = 0.0f;
  ps->Settings().startColor = engine::Color::Red();
  ps->Emit(2);
  // No frame is stepped here: emitted particles can be drawn at once.
  const auto quads = ps->Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].corners[2].x - quads[0].corners[0].x, 2.0f) << "size 1 at scale 2";
  EXPECT_EQ(quads[0].color, engine::Color::Red());
}

TEST_F(Particles, SettingsComeFromTemplateFields) {
  auto* ps = object->AddComponent<ParticleSystem>();
  // A two-number array becomes a random range's min and max, and the alpha byte 80 in hex is 128 /
  // 255, about 0.502, hence the tolerance. The sorting order is read from the same text but
  // belongs to the component, not to its settings.
  ps->ReadProperties(nlohmann::ordered_json::parse(R"({
    "duration": 2, "looping": false, "startLifetime": [0.5, 1.5], "startColor": "#FF000080",
    "gravity": [0, -9.8], "simulationSpace": "World", "maxParticles": 30, "rateOverTime": 4,
    "bursts": [{"time": 0.5, "count": 7}], "trailColorOverLifetime": ["#FFFFFF", "#00000000"],
    "collides": true, "sortingOrder": 12 })"));
  const auto& s = ps->Settings();
  EXPECT_FLOAT_EQ(s.duration, 2.0f);
  EXPECT_FALSE(s.looping);
  EXPECT_FLOAT_EQ(s.startLifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(s.startLifetime.max, 1.5f);
  EXPECT_NEAR(s.startColor.a, 0.5f, 0.01f);
  EXPECT_EQ(s.simulationSpace, engine::SimulationSpace::World);
  EXPECT_EQ(s.maxParticles, 30);
  ASSERT_EQ(s.bursts.size(), 1u);
  EXPECT_EQ(s.bursts[0].count, 7);
  EXPECT_FLOAT_EQ(s.trailColorOverLifetime.end.a, 0.0f);
  EXPECT_TRUE(s.collides);
  EXPECT_EQ(ps->SortingOrder(), 12);
}

class Trails : public ::testing::Test {
 protected:
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  GameObject* plane = GameObject::Create("Plane");
  engine::TrailRenderer* trail = plane->AddComponent<engine::TrailRenderer>();
};

TEST_F(Trails, RecordsWhereTheObjectWasForItsTimeAndFades) {
  trail->SetTime(0.3f);
  trail->SetColors(engine::Color::White(), engine::Color::Clear());
  for (int i = 0; i < 6; ++i) {
    plane->transform().SetLocalPosition({static_cast<float>(i), 0.0f});
    host.Step(1);
  }
  ASSERT_EQ(trail->Points().size(), 4u) << "points up to 0.3 s old";
  EXPECT_FLOAT_EQ(trail->Points().front().position.x, 2.0f);
  EXPECT_FLOAT_EQ(trail->Points().back().position.x, 5.0f);
  EXPECT_NEAR(trail->ColorAt(trail->Points().front().age).a, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(trail->ColorAt(0.0f).a, 1.0f);
}

// The width falls from 2 to 0 over 2 s, so it equals 2 minus the age: 0.6 at the oldest point and
// 1.6 at the newest. Three points make two quads, as each quad joins two neighbours. Frames in
// which the object stands still add no point.
TEST_F(Trails, DrawsAStripNarrowingWithAge) {
  trail->SetTime(2.0f);
  trail->SetWidths(2.0f, 0.0f);
  for (int i = 0; i < 3; ++i) {
    plane->transform().SetLocalPosition({static_cast<float>(i) * 10.0f, 0.0f});
    host.Step(5);
  }
  const auto quads = trail->Quads();
  ASSERT_EQ(quads.size(), 2u);
  // Points recorded at frames 1, 6 and 11 are 1.4, 0.9 and 0.4 s old.
  EXPECT_NEAR(quads[0].corners[1].y - quads[0].corners[0].y, 0.6f, 1e-4f);
  EXPECT_NEAR(quads[1].corners[2].y - quads[1].corners[3].y, 1.6f, 1e-4f);
}

TEST_F(Trails, HidingForgetsThePointsAndNotEmittingAddsNone) {
  plane->transform().SetLocalPosition({1.0f, 0.0f});
  host.Step(2);
  // Disabling clears the points in the call itself. After that the trail is enabled again with
  // emitting off, so the move to x 2 must leave no point.
  trail->SetEnabled(false);
  EXPECT_TRUE(trail->Points().empty());
  trail->SetEnabled(true);
  trail->SetEmitting(false);
  plane->transform().SetLocalPosition({2.0f, 0.0f});
  host.Step(2);
  EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
