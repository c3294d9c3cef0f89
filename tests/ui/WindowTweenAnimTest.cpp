/*
 * Checks the animation a window plays when it is shown, along with the step presets and named
 * curves behind it. The fixture joins a test with a WindowStack, opens the congratulation window
 * and advances the host frame by frame, then reads the animated parts and compares them with
 * values worked out from delay, duration and curve. The last tests need no window: they call the
 * step model and the curve utility directly.
 */
#include "ui/WindowTweenAnim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Widget.h"
#include "ui/AnimCurveType.h"
#include "ui/AnimCurveUtil.h"
#include "ui/GameUIUtils.h"

using Varkel::WindowID;
using window_tests::WindowStack;

namespace {

// Length of one host step in seconds; the halfway check uses it to express its tolerance in
// frames.
constexpr float kFrame = 1.0f / 60.0f;

// The congratulation window's steps: 0 fades "Title" (0.2 s, Line), 1 scales
// "Badge" after 0.1 s (0.3 s, Bomb), 2 is of an unknown type, 3 turns
// "Ribbon" from -90 degrees (0.2 s), 4 moves "Star" up from -300 (0.2 s, on a
// curve the asset lacks, so linearly).
struct OpenAnimationTest : testing::Test, WindowStack {
  // Dereferences the live window, so Open() must have run before Part or Anim is used.
  engine::GameObject& Part(const char* name) { return *Window(WindowID::WindowID_CongratulationView)->GetObject(name); }
  WindowTweenAnim& Anim() { return *Window(WindowID::WindowID_CongratulationView)->gameObject().GetComponent<WindowTweenAnim>(); }
  void Open() { GameUIUtils::OnShowWindow(WindowID::WindowID_CongratulationView, nullptr); }
};

TEST_F(OpenAnimationTest, StepsStartFromTheirStartValuesAtOnce) {
  Open();

  // No frame has been stepped yet, so these values must be applied by the show itself; otherwise
  // the parts would appear for a moment in their final state.
  EXPECT_EQ(Part("Title").GetComponent<engine::Widget>()->Alpha(), 0.0f);
  EXPECT_EQ(Part("Badge").transform().LocalScale(), (engine::Vec2{0.0f, 0.0f})) << "the third component is dropped";
  EXPECT_EQ(Part("Ribbon").transform().LocalRotation(), -90.0f);
  EXPECT_EQ(Part("Star").transform().LocalPosition(), (engine::Vec2{0.0f, -300.0f}));
}

TEST_F(OpenAnimationTest, EachStepFollowsItsDelayDurationAndCurve) {
  Open();
  host.Step(3);  // 0.05 s: the badge still waits for its delay
  EXPECT_EQ(Part("Badge").transform().LocalScale(), (engine::Vec2{0.0f, 0.0f}));

  // Now 15 frames in all: 0.25 s less the 0.1 s delay leaves 0.15 s of a 0.3 s tween, a factor of
  // 0.5.
  host.Step(12);  // 0.25 s: about halfway
  auto* badgeTween = Part("Badge").GetComponent<engine::TweenScale>();
  ASSERT_NE(badgeTween, nullptr);
  // Allows two frames of drift: 2/60 s over 0.3 s is about 0.11.
  EXPECT_NEAR(badgeTween->Factor(), 0.5f, 2 * kFrame / 0.3f);
  // The expected scale is computed from the tween's own factor, so the check holds even if the
  // start was a frame off. Scaling runs from 0 to 1, which makes the curve's value the scale
  // itself.
  const float bomb = AnimCurveUtil::Instance().GetAnimCurveByName(AnimCurveType::Bomb)->Evaluate(badgeTween->Factor());
  EXPECT_FLOAT_EQ(Part("Badge").transform().LocalScale().x, bomb);

  // 45 frames, or 0.75 s, is well past the last step to end, the badge at 0.1 + 0.3 = 0.4 s.
  host.Step(30);
  EXPECT_EQ(Part("Title").GetComponent<engine::Widget>()->Alpha(), 1.0f);
  EXPECT_EQ(Part("Badge").transform().LocalScale(), (engine::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(Part("Ribbon").transform().LocalRotation(), 0.0f) << "the unknown step does not stop the next";
  EXPECT_EQ(Part("Star").transform().LocalPosition(), (engine::Vec2{0.0f, 0.0f}));
  for (const char* name : {"Title", "Badge", "Ribbon", "Star"}) {
    EXPECT_EQ(Part(name).GetComponent<engine::TweenComponent>(), nullptr) << name << " keeps no tween";
  }
}

TEST_F(OpenAnimationTest, CallbacksRunWhenTheirStepFinishesOnEveryShow) {
  Open();
  std::vector<int> finished;
  // The index is the step's position in the list: 1 is the badge and 4 the star.
  Anim().SetAnimaCallBakcByIndex(1, [&] { finished.push_back(1); });
  Anim().SetAnimaCallBakcByIndex(4, [&] { finished.push_back(4); });
  // 40 frames, about 0.67 s, let every step finish, so the empty list shows that late registration
  // has no effect on a running play.
  host.Step(40);
  EXPECT_TRUE(finished.empty()) << "registered after this play began";

  GameUIUtils::OnHideWindow(WindowID::WindowID_CongratulationView);
  host.Step(6);
  Open();
  EXPECT_EQ(Part("Badge").transform().LocalScale(), (engine::Vec2{0.0f, 0.0f})) << "plays again from the start";
  host.Step(40);

  // The star ends at 0.2 s and the badge at 0.4 s, so the order follows finishing times, not the
  // order of registration. Each index appears once because only the second play calls back.
  EXPECT_EQ(finished, (std::vector<int>{4, 1}));
}

TEST_F(OpenAnimationTest, WindowsWithoutAnimationSkipIt) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);
  auto* quit = Window(WindowID::WindowID_QuitView);
  // Attached after the first show and given a complete step, so the unchanged scale after the
  // second show cannot be put down to an empty step list.
  auto* anim = quit->gameObject().AddComponent<WindowTweenAnim>();
  WindowTweenModel step;
  step.animType = TweenType::Scale;
  step.tweenObj = &quit->gameObject();
  step.duration = 0.2f;
  anim->models.push_back(step);
  GameUIUtils::OnHideWindow(WindowID::WindowID_QuitView);

  GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);

  EXPECT_EQ(quit->transform().LocalScale(), (engine::Vec2{1.0f, 1.0f}));
}

TEST(WindowTweenModel, PresetSetsDurationAndTheCurveOfItsKind) {
  WindowTweenModel scale;
  scale.animType = TweenType::Scale;
  // Differs from the preset on purpose, so that Init replacing 3 with 1 is visible; the 0.5 of the
  // fade below serves the same end.
  scale.scaleTo = {3.0f, 3.0f};
  WindowTweenModel alpha;
  // The type stays at its default, which Init treats as a fade: Line curve and a target of 1.
  alpha.alphaTo = 0.5f;
  WindowTweenModel rotate;
  rotate.animType = TweenType::Rotate;
  rotate.curveName = AnimCurveType::Spin;

  scale.Init();
  alpha.Init();
  rotate.Init();

  EXPECT_EQ(scale.duration, 0.3f);
  EXPECT_EQ(scale.curveName, AnimCurveType::Bomb);
  EXPECT_EQ(scale.scaleTo, (engine::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(alpha.curveName, AnimCurveType::Line);
  EXPECT_EQ(alpha.alphaTo, 1.0f);
  EXPECT_EQ(rotate.curveName, AnimCurveType::Spin);
}

TEST(AnimCurveUtil, ServesTheFiveNamedCurvesOfTheAsset) {
  engine::HeadlessHost host;
  for (const char* name : {AnimCurveType::Bomb, AnimCurveType::Line, AnimCurveType::Spin, AnimCurveType::Bomb2,
                           AnimCurveType::Bomb3}) {
    auto curve = AnimCurveUtil::Instance().GetAnimCurveByName(name);
    ASSERT_NE(curve, nullptr) << name;
    // Every curve must start at 0 and end at 1, so that a tween begins on its start value and
    // lands on its target whatever the curve does in between.
    EXPECT_FLOAT_EQ(curve->Evaluate(0.0f), 0.0f) << name;
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 1.0f) << name;
  }
  EXPECT_FLOAT_EQ(AnimCurveUtil::Instance().GetAnimCurveByName(AnimCurveType::Line)->Evaluate(0.25f), 0.25f);
  EXPECT_EQ(AnimCurveUtil::Instance().GetAnimCurveByName("bomb"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(AnimCurveUtil::Instance().GetAnimCurveByName("Missing"), nullptr);
}

TEST(AnimCurveUtil, PreparesStoppedPopInAndFadeInTweens) {
  engine::HeadlessHost host;
  auto* object = engine::GameObject::Create("Badge");
  object->AddComponent<engine::Widget>();
  auto* scale = object->AddComponent<engine::TweenScale>();
  auto* alpha = object->AddComponent<engine::TweenAlpha>();

  // The numbers are the duration and then the delay, as the checks below read them back.
  AnimCurveUtil::Instance().SetBombScaleAnim(*scale, 0.4f, 0.1f);
  AnimCurveUtil::Instance().SetLineAlphaAnim(*alpha, 0.2f, 0.0f);

  EXPECT_FALSE(scale->IsPlaying());
  EXPECT_EQ(scale->Duration(), 0.4f);
  EXPECT_EQ(scale->Delay(), 0.1f);
  EXPECT_EQ(scale->From(), (engine::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(scale->To(), (engine::Vec2{1.0f, 1.0f}));
  // Compares the curve handles, not sampled values, so the tween must hold the same curve that the
  // lookup returns.
  EXPECT_EQ(scale->GetEasing().Curve(), AnimCurveUtil::Instance().GetAnimCurveByName(AnimCurveType::Bomb));
  EXPECT_FALSE(alpha->IsPlaying());
  EXPECT_EQ(alpha->From(), 0.0f);
  EXPECT_EQ(alpha->To(), 1.0f);
  EXPECT_EQ(alpha->GetEasing().Curve(), AnimCurveUtil::Instance().GetAnimCurveByName(AnimCurveType::Line));
}

}  // namespace
