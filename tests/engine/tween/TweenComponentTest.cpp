/*
 * Checks tweens that live as components on an object, and how they differ from the library tweens
 * started through Tweens. Begin finds or adds a component, takes the current value as its start
 * and plays towards the target; host.Step then advances it by 0.1 s a frame. Components run on
 * unscaled time and disable themselves when done, so a finished one needs a reset or a change of
 * direction before it plays again. The last tests cover tweens read from templates and tweens
 * carried over to copied objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "support/TempDir.h"

using engine::GameObject;
using engine::TweenPosition;
using engine::Vec2;

namespace {

// Frames of exactly 0.1 s keep the arithmetic of the cases readable.
class TweenComponents : public ::testing::Test {
 protected:
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  // Members are initialized in order, so the host above exists before the object is created.
  GameObject* object = GameObject::Create("Mover");

  float X() const { return object->transform().LocalPosition().x; }
};

TEST_F(TweenComponents, PlaysForwardOverItsDurationAndFinishesOnce) {
  int finished = 0;
  auto* tween = TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f});
  tween->AddOnFinished([&] { ++finished; });

  host.Step(5);
  // Half of the 1.0 s duration has passed, so the object is halfway from 0 to 10.
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
  EXPECT_TRUE(tween->IsPlaying());

  host.Step(5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_FALSE(tween->Enabled()) << "a finished tween disables itself";

  // Extra frames after the end show that the handler does not fire again.
  host.Step(5);
  EXPECT_EQ(finished, 1);
}

// One combination of time scale and library setting, with the x that both movers should reach. At
// scale 0.5 the library tween has seen 0.25 s of its 1.0 s and stands at 2.5, while the component
// is at 5.
struct TimeScaleCase {
  float timeScale;
  bool libraryIgnoresTimeScale;
  float componentX;  // after 0.5 s of frames
  float libraryX;
};

// Joins the fixture's host and object with the parameter, so that each case starts from a fresh
// host.
class TweenTimeBase : public TweenComponents, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeBase, ComponentsIgnoreTheTimeScaleAndLibraryTweensFollowIt) {
  const auto& c = GetParam();
  GameObject* other = GameObject::Create("LibraryMover");
  TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f});
  engine::Tweens::MoveLocal(*other, {10.0f, 0.0f}, 1.0f)->SetIgnoreTimeScale(c.libraryIgnoresTimeScale);
  // Set after both tweens have started, so the scale has to be read while they run, not fixed at
  // the start.
  engine::Time::SetTimeScale(c.timeScale);

  host.Step(5);

  EXPECT_NEAR(X(), c.componentX, 1e-4f);
  EXPECT_NEAR(other->transform().LocalPosition().x, c.libraryX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, TweenTimeBase,
                         ::testing::Values(TimeScaleCase{1.0f, false, 5.0f, 5.0f},
                                           TimeScaleCase{0.5f, false, 5.0f, 2.5f},
                                           TimeScaleCase{0.0f, false, 5.0f, 0.0f},
                                           TimeScaleCase{0.0f, true, 5.0f, 5.0f},
                                           TimeScaleCase{0.5f, true, 5.0f, 5.0f}),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& param) {
                           // Test names may not contain a decimal point, so the scale is written
                           // as a percentage: 0.5 becomes Scale50.
                           const int percent = static_cast<int>(param.param.timeScale * 100.0f);
                           return "Scale" + std::to_string(percent) +
                                  (param.param.libraryIgnoresTimeScale ? "LibraryUnscaled" : "LibraryScaled");
                         });

TEST_F(TweenComponents, PlaysBackwardFromWhereItIsAndResetsToTheStartOfThatDirection) {
  auto* tween = TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f});
  host.Step(10);
  ASSERT_FLOAT_EQ(X(), 10.0f);

  tween->PlayReverse();
  // Reversing starts from the current end: three frames take 10 down to 7.
  host.Step(3);
  EXPECT_NEAR(X(), 7.0f, 1e-4f);
  tween->PlayForward();  // turns round mid-way
  host.Step(1);
  EXPECT_NEAR(X(), 8.0f, 1e-4f);
  tween->PlayReverse();
  // Eight frames cover the distance from 8 to 0 exactly, and reaching the start ends the tween
  // too.
  host.Step(8);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(tween->IsPlaying());

  // Last played backwards, so its beginning is the "to" end.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 10.0f);
  // Turning forward does not jump back to the "from" end: the object is already at 10 and stays
  // there.
  tween->PlayForward();
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenComponents, PingPongGoesBackAndForthUntilStopped) {
  int finished = 0;
  auto* tween = TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f});
  tween->SetStyle(engine::TweenStyle::PingPong);
  tween->AddOnFinished([&] { ++finished; });

  // 1.5 s is one full run to 10 and half the way back.
  host.Step(15);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween->IsForward());
  // At 2.2 s the tween has turned again at 0 and is 0.2 s into its next forward run.
  host.Step(7);
  EXPECT_NEAR(X(), 2.0f, 1e-3f);
  EXPECT_TRUE(tween->IsForward());
  // Turning round is not finishing, so the handler stays silent.
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(TweenComponents, LoopStartsAgainFromTheBeginning) {
  auto* tween = TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f});
  tween->SetStyle(engine::TweenStyle::Loop);
  // The second run is 0.3 s old. Time beyond the end is carried over, not lost at the restart.
  host.Step(13);
  EXPECT_NEAR(X(), 3.0f, 1e-3f);
}

TEST_F(TweenComponents, WaitsItsDelayBeforeMovingAndAgainAfterAReset) {
  // -1 lies outside the tween's range, so any write by the tween would be visible.
  object->transform().SetLocalPosition({-1.0f, 0.0f});
  auto* tween = object->AddComponent<TweenPosition>();
  // Disabled while it is being set up, so that nothing plays before PlayForward is called.
  tween->SetEnabled(false);
  tween->SetFrom({0.0f, 0.0f});
  tween->SetTo({10.0f, 0.0f});
  tween->SetDelay(0.5f);

  tween->PlayForward();
  EXPECT_FLOAT_EQ(X(), -1.0f) << "a delayed tween leaves the object alone until it starts";
  // Five frames use up the delay of 0.5 s and leave the object at the start value; movement shows
  // from the next frame on.
  host.Step(5);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  host.Step(5);
  EXPECT_NEAR(X(), 5.0f, 1e-4f);

  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 0.0f);
  tween->PlayForward();
  // One frame short of the delay. Without it the object would already be at 4.
  host.Step(4);
  EXPECT_FLOAT_EQ(X(), 0.0f) << "the delay counts again after a reset";
}

TEST_F(TweenComponents, FinishHandlersRunInOrderOnceOnesOnlyOnceAndSetReplacesAll) {
  std::vector<std::string> calls;
  auto* tween = TweenPosition::Begin(*object, 0.2f, {1.0f, 0.0f});
  tween->AddOnFinished([&] { calls.push_back("kept"); });
  // The last argument makes the handler run for one finish only.
  tween->AddOnFinished([&] { calls.push_back("once"); }, true);

  // The duration of 0.2 s is two frames, so each Step(2) below is one complete run.
  host.Step(2);
  tween->ResetToBeginning();
  tween->PlayForward();
  host.Step(2);
  EXPECT_THAT(calls, testing::ElementsAre("kept", "once", "kept"));

  calls.clear();
  // Unlike AddOnFinished, this drops the handlers already there, so "kept" is gone as well.
  tween->SetOnFinished([&] { calls.push_back("replaced"); });
  tween->ResetToBeginning();
  tween->PlayForward();
  host.Step(2);
  EXPECT_THAT(calls, testing::ElementsAre("replaced"));
}

TEST_F(TweenComponents, AFinishHandlerMayRemoveItsTween) {
  auto* tween = engine::TweenScale::Begin(*object, 0.2f, {2.0f, 2.0f});
  // The tween destroys itself while its own handler is being called, so the update has to cope
  // with losing the component at that point.
  tween->AddOnFinished([tween] { engine::Destroy(*tween); });
  // The tween ends on the second frame; the third runs with the component destroyed.
  host.Step(3);
  EXPECT_EQ(object->GetComponent<engine::TweenScale>(), nullptr);
  EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 2.0f);
}

TEST_F(TweenComponents, BeginReusesTheTweenAndStartsFromTheCurrentValue) {
  auto* first = engine::TweenRotation::Begin(*object, 1.0f, 90.0f);
  host.Step(5);
  auto* second = engine::TweenRotation::Begin(*object, 1.0f, 0.0f);
  EXPECT_EQ(first, second);
  // Half of the turn to 90 was done when Begin was called again. The new run covers 45 to 0 in a
  // full second, so five frames later the object is at 22.5.
  EXPECT_NEAR(second->From(), 45.0f, 1e-3f);
  host.Step(5);
  EXPECT_NEAR(object->transform().LocalRotation(), 22.5f, 1e-3f);

  // No frame is stepped before the check: Begin itself has to apply the target.
  engine::TweenRotation::Begin(*object, 0.0f, 180.0f);
  EXPECT_FLOAT_EQ(object->transform().LocalRotation(), 180.0f) << "no duration: there at once";
}

TEST_F(TweenComponents, WorldSpacePositionsMoveTheObjectInTheWorld) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalScale({2.0f, 2.0f});
  parent->transform().SetLocalPosition({100.0f, 0.0f});
  object->transform().SetParent(&parent->transform());
  // The last argument selects world space. With the parent at 100 and scaled by 2, world (110, 20)
  // is local (5, 10), which is the local y checked below.
  TweenPosition::Begin(*object, 1.0f, {110.0f, 20.0f}, true);
  host.Step(10);
  EXPECT_NEAR(object->transform().WorldPosition().x, 110.0f, 1e-3f);
  EXPECT_NEAR(object->transform().LocalPosition().y, 10.0f, 1e-3f);
}

TEST_F(TweenComponents, ATweenOnADestroyedObjectStopsSilently) {
  int callbacks = 0;
  GameObject* other = GameObject::Create("Other");
  TweenPosition::Begin(*object, 1.0f, {10.0f, 0.0f})->AddOnFinished([&] { ++callbacks; });
  engine::Tweens::MoveLocal(*other, {10.0f, 0.0f}, 1.0f)->OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  host.Step(3);
  engine::Destroy(*object);
  engine::Destroy(*other);
  // Runs well past the 1.0 s duration, so a tween that had survived would have completed by now.
  // Losing the target counts neither as completion nor as a kill, and the library tween still has
  // to leave the active list.
  host.Step(20);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

// Adds a template file to the fixture. "Pop" has an enabled tween that should start by itself; its
// child "Idle" has a disabled one that should not.
class TweenTemplates : public TweenComponents {
 protected:
  void SetUp() override {
    // Comes before any template is loaded, because the template names its components by type.
    engine::RegisterTweenComponents();
    engine::Resources::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "Prefabs");
    std::ofstream(assets.Path() / "Prefabs/Pop.json") << R"({
      "name": "Pop", "scale": [0, 0],
      "components": [
        { "type": "TweenScale", "from": [0, 0], "to": [1, 1], "duration": 0.5, "delay": 0.1,
          "ease": [[0, 0], [0.7, 1.3], [1, 1]] }
      ],
      "children": [
        { "name": "Idle", "components": [ { "type": "TweenPosition", "enabled": false, "to": [5, 0] } ] }
      ]
    })";
  }
  testing_support::TempDir assets;
};

TEST_F(TweenTemplates, AnEnabledTemplateTweenPlaysFromItsStartEvenWithTimeFrozen) {
  // With the scale at 0 the tween can move only if it and its delay both run on unscaled time.
  engine::Time::SetTimeScale(0.0f);
  GameObject* pop = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Pop"));
  ASSERT_NE(pop, nullptr);
  auto* scale = pop->GetComponent<engine::TweenScale>();
  ASSERT_NE(scale, nullptr);
  EXPECT_FLOAT_EQ(scale->Duration(), 0.5f);

  host.Step(1);  // Start: the delay begins
  host.Step(1);  // the delay is over
  EXPECT_FLOAT_EQ(pop->transform().LocalScale().x, 0.0f);
  host.Step(3);  // 0.3 s in: still rising towards the overshoot
  const float rising = pop->transform().LocalScale().x;
  EXPECT_GT(rising, 0.3f);
  host.Step(1);  // 0.4 s = 0.8 of the curve: past the 1.3 peak
  // Between its keys at 0.7 and 1 the curve falls from 1.3 to 1 and is at about 1.27 here. A value
  // above 1 shows that the overshoot is not clamped to the target.
  EXPECT_GT(pop->transform().LocalScale().x, 1.0f);
  // The full 0.5 s is reached, so the curve is at its last key.
  host.Step(1);
  EXPECT_FLOAT_EQ(pop->transform().LocalScale().x, 1.0f);

  GameObject* idle = pop->transform().Find("Idle") ? &pop->transform().Find("Idle")->gameObject() : nullptr;
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->transform().LocalPosition().x, 0.0f) << "a disabled tween waits to be played";
}

TEST_F(TweenTemplates, ACopiedObjectCarriesItsTweenSettingsButNotItsHandlers) {
  int finished = 0;
  auto* tween = TweenPosition::Begin(*object, 0.3f, {3.0f, 0.0f});
  tween->AddOnFinished([&] { ++finished; });
  // The original finishes first, so the count of 1 is settled before the copy is made.
  host.Step(3);
  ASSERT_EQ(finished, 1);

  GameObject* copy = engine::Instantiate(*object);
  auto* copied = copy->GetComponent<TweenPosition>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->To().x, 3.0f);
  EXPECT_FALSE(copied->HasOnFinished());
  // The original stood at 3 when it was copied. Going back to the start first makes the final 3
  // the result of the copy's own run.
  copied->ResetToBeginning();
  copied->PlayForward();
  host.Step(3);
  EXPECT_FLOAT_EQ(copy->transform().LocalPosition().x, 3.0f);
  // Still 1: the copy finished without calling the original's handler.
  EXPECT_EQ(finished, 1);
}

}  // namespace
