/*
 * Checks how ParticlePath steers the particles of an effect to a target and reports them. The
 * fixture attaches both components to one object, turns emission off and starts the path with
 * callbacks that record arrivals and the finish. Each test then places particles by hand and steps
 * the headless host, so a result depends on known ages and positions.
 */
#include "progression/ParticlePath.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;

// One host step lasts this long. At() subtracts the same amount, so the two must stay equal for
// the ages in the tests to be exact.
constexpr float kFrame = 0.05f;
constexpr Vec2 kTarget{0.5f, 0.0f};

class ParticlePathTest : public ::testing::Test {
 protected:
  // Emission is stopped and its rate set to zero before the path is added, which leaves the
  // particles placed by a test as the ones being counted.
  ParticlePathTest() {
    effect = object->AddComponent<ParticleSystem>();
    effect->Stop(true);
    effect->Settings().rateOverTime = 0.0f;
    path = object->AddComponent<ParticlePath>();
    path->BeginParticlePath(kTarget, [this] { ++finished; });
    path->OnParticleArriveTarget = [this](int count) { arrivals.push_back(count); };
  }

  // A still particle of a 1 s life that is `age` old once the next frame
  // has aged it.
  static engine::Particle At(Vec2 position, float age, float lifetime = 1.0f) {
    // The frame ages the particle before it is steered, so it starts one frame younger. For age
    // 0.6 and a 1 s life the remaining time is 1 - (0.6 - 0.05) = 0.45, and after the step it is
    // 0.4.
    engine::Particle particle;
    particle.position = position;
    particle.startLifetime = lifetime;
    particle.remainingLifetime = lifetime - (age - kFrame);
    return particle;
  }

  // Members are initialised in the order of declaration, so the host exists before the object
  // below is created. Keep it first.
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = kFrame}};
  GameObject* object = GameObject::Create("Coins");
  ParticleSystem* effect = nullptr;
  ParticlePath* path = nullptr;
  int finished = 0;
  std::vector<int> arrivals;
};

TEST_F(ParticlePathTest, SteersByAgeAndTakesInTheArrivals) {
  struct Case {
    const char* name;
    Vec2 from;
    float age;
    bool arrives;
    Vec2 to;  // where it is after the frame, when it stays
  };
  // A stayed particle moves by (age - 0.2) of its way to the target at (0.5, 0). From (0.1, 0.1)
  // at age 0.6 the way is (0.4, -0.1), and 0.4 of it gives (0.26, 0.06). The last cases show that
  // being within 0.1 counts as arrival on the far side, but not on the near side.
  const std::vector<Case> cases = {
      {"flies free while young", {0.3f, 0.2f}, 0.15f, false, {0.3f, 0.2f}},
      {"steered with no pull at the end of the free flight", {0.1f, 0.1f}, 0.2f, false, {0.1f, 0.1f}},
      {"pulled by (age - 0.2) of its life", {0.1f, 0.1f}, 0.6f, false, {0.26f, 0.06f}},
      {"inside the arrival radius", {0.47f, 0.02f}, 0.6f, true, {}},
      {"past the target on the far side, within 0.1", {0.58f, 0.03f}, 0.6f, true, {}},
      {"short of the target, within 0.1, is still pulled", {0.42f, 0.06f}, 0.6f, false, {0.452f, 0.036f}},
      {"past the target, beyond 0.1", {0.65f, 0.0f}, 0.6f, false, {0.59f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrivals.clear();
    effect->SetParticles({At(c.from, c.age)});
    host.Step();
    if (c.arrives) {
      EXPECT_EQ(effect->ParticleCount(), 0);
      EXPECT_EQ(arrivals, std::vector<int>{1});
    } else {
      ASSERT_EQ(effect->ParticleCount(), 1);
      EXPECT_NEAR(effect->Particles()[0].position.x, c.to.x, 1e-4f);
      EXPECT_NEAR(effect->Particles()[0].position.y, c.to.y, 1e-4f);
      EXPECT_TRUE(arrivals.empty());
    }
  }
}

TEST_F(ParticlePathTest, CountsTheArrivalsOfAFrameTogetherAndLeavesParticlesWithoutALifeAlone) {
  // The first two sit at the target and are reported in one call with the count 2. The last one is
  // on the target too, but its lifetime is 0, so it must not be counted.
  effect->SetParticles({At({0.49f, 0.0f}, 0.5f), At({0.51f, 0.01f}, 0.5f), At({0.1f, 0.0f}, 0.5f),
                        At({0.5f, 0.0f}, 0.5f, 0.0f)});
  host.Step();
  EXPECT_EQ(arrivals, std::vector<int>{2});
  EXPECT_EQ(effect->ParticleCount(), 1) << "the far one; the lifeless one dies of its own";
}

TEST_F(ParticlePathTest, ReportsTheStopOnceAndSetsTheEffectUp) {
  EXPECT_EQ(effect->Settings().simulationSpace, engine::SimulationSpace::World);
  EXPECT_FALSE(effect->Settings().looping);
  effect->SetParticles({At({0.1f, 0.0f}, 0.5f)});
  host.Step();
  EXPECT_EQ(finished, 0) << "a particle is alive";
  effect->Clear();
  // Several frames run after the effect is empty, so a callback repeated on each frame would raise
  // the count above 1.
  host.Step(5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(path->HasStopped());
}

// The path is started on an object without a ParticleSystem. It must neither crash nor call back,
// even after several frames.
TEST_F(ParticlePathTest, OnAnObjectWithoutAnEffectDoesNothing) {
  GameObject* bare = GameObject::Create("Bare");
  auto* lonely = bare->AddComponent<ParticlePath>();
  int calls = 0;
  lonely->BeginParticlePath(kTarget, [&calls] { ++calls; });
  host.Step(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(ParticlePathTest, TheMaximumIsNeverBelowZero) {
  path->SetParticleMaxNum(-3);
  EXPECT_EQ(effect->Settings().maxParticles, 0);
  path->SetParticleMaxNum(12);
  EXPECT_EQ(effect->Settings().maxParticles, 12);
}

}  // namespace
