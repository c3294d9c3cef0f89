/*
 * Drives a headless host with pointer, key, acceleration and pause events, and checks what a
 * component sees of them in its Update. The sampler stores one entry per frame, so an index into
 * its list is a frame number and an edge can be seen to last exactly one frame.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"

namespace {
using engine::Input;
using engine::Key;

// Samples what game code sees of the input in each Update.
class Sampler : public engine::Component {
 public:
  struct Frame {
    bool down, up, held, any, back;
    int touches;
    engine::Vec2 position;
  };
  std::vector<Frame> frames;

 protected:
  void Update() override {
    frames.push_back({Input::PointerWentDown(), Input::PointerWentUp(), Input::PointerHeld(), Input::AnyKeyWentDown(),
                      Input::BackKeyWentDown(), Input::TouchCount(), Input::PointerPosition()});
  }
};

struct InputFrames : testing::Test {
  // Must stay above the sampler, whose initialiser creates a game object and so needs the host to
  // be there already.
  engine::HeadlessHost host;
  Sampler* sampler = engine::GameObject::Create("Sampler")->AddComponent<Sampler>();
};

TEST_F(InputFrames, PointerEdgesLastOneFrameAndTheHoldInBetween) {
  // Two moves give four frames: the press, two moves and the release. The first move is halfway,
  // at ((100 + 300) / 2, (100 + 500) / 2) = (200, 300).
  host.Drag({100, 100}, {300, 500}, 2);
  ASSERT_EQ(sampler->frames.size(), 4u);
  const auto& f = sampler->frames;
  EXPECT_TRUE(f[0].down && f[0].held && f[0].any && !f[0].up);
  EXPECT_EQ(f[0].touches, 1);
  EXPECT_TRUE(!f[1].down && f[1].held && !f[1].any);
  EXPECT_EQ(f[1].position, engine::Vec2(200, 300));
  EXPECT_TRUE(f[3].up && !f[3].held);
  EXPECT_EQ(f[3].touches, 0);
  EXPECT_EQ(f[3].position, engine::Vec2(300, 500));
}

TEST_F(InputFrames, KeysCountForOneFrameAndTheBackKeyIsItsOwn) {
  host.KeyDown(Key::Return);
  host.Step();
  host.KeyDown(Key::Back);
  host.Step();
  // This step has no new key, so it shows that the earlier presses are gone.
  host.Step();
  const auto& f = sampler->frames;
  EXPECT_TRUE(f[0].any && !f[0].back);
  EXPECT_TRUE(f[1].any && f[1].back);
  EXPECT_TRUE(!f[2].any && !f[2].back);
}

TEST_F(InputFrames, TheAccelerometerKeepsItsLastReading) {
  // Until a reading is set, the value is (0, 0, -1).
  EXPECT_EQ(Input::CurrentAcceleration(), (engine::Acceleration{0, 0, -1}));
  host.SetAcceleration({2.5f, 0.1f, -0.3f});
  host.Step(3);
  EXPECT_EQ(Input::CurrentAcceleration(), (engine::Acceleration{2.5f, 0.1f, -0.3f}));
}

TEST_F(InputFrames, APauseLiftsThePointerWithoutAnUpEdge) {
  host.PointerDown({10, 10});
  host.Step();
  host.PauseFor(2);
  host.Step();
  // Game code that waits for an up edge gets none after a pause; the lifted pointer is counted as
  // a cancellation instead.
  EXPECT_FALSE(sampler->frames.back().held);
  EXPECT_FALSE(sampler->frames.back().up);
  EXPECT_EQ(engine::InputSystem::Current()->Cancellations(), 1);
}

// Uses no fixture, so no host is created here and the queries have to answer without one.
TEST(Input, WithoutAnInputSystemEverythingIsIdle) {
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_FALSE(Input::AnyKeyWentDown());
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
