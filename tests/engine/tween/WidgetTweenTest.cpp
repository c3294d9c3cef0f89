/*
 * Checks tweens that act on widgets and panels, both the component tweens started with Begin and
 * the Tweens functions. The fixture nests an icon with a widget inside a window with a panel, so
 * one fade can be watched on either component and in the combined alpha.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenSize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

using engine::Color;
using engine::GameObject;

namespace {

class WidgetTweens : public ::testing::Test {
 protected:
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  GameObject* window = GameObject::Create("Window");
  engine::Panel* panel = window->AddComponent<engine::Panel>();
  GameObject* icon = GameObject::Create("Icon", window);
  engine::Widget* widget = icon->AddComponent<engine::Widget>();
};

TEST_F(WidgetTweens, AlphaFadesTheWidgetOrElseThePanel) {
  // Begin takes the duration before the target value. The icon has a widget to fade; the window
  // has none, so its panel fades from 1 to 0.5 and is at 0.75 half way.
  engine::TweenAlpha::Begin(*icon, 1.0f, 0.0f);
  engine::TweenAlpha::Begin(*window, 1.0f, 0.5f);
  host.Step(5);
  EXPECT_NEAR(widget->Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(panel->Alpha(), 0.75f, 1e-4f);
  EXPECT_NEAR(widget->FinalAlpha(), 0.375f, 1e-4f) << "the panel's alpha multiplies its widgets'";
}

TEST_F(WidgetTweens, ColourAndSizeChangeTheWidget) {
  widget->SetSize({100.0f, 40.0f});
  engine::TweenColor::Begin(*icon, 1.0f, Color(0.0f, 0.0f, 1.0f, 0.0f));
  engine::TweenWidth::Begin(*icon, 1.0f, 300.0f);
  // This one lasts 0.5 s, so it is finished after five frames while the others are half done.
  engine::TweenHeight::Begin(*icon, 0.5f, 0.0f);
  host.Step(5);
  EXPECT_NEAR(widget->GetColor().r, 0.5f, 1e-4f);
  EXPECT_NEAR(widget->GetColor().b, 1.0f, 1e-4f);
  EXPECT_NEAR(widget->GetColor().a, 0.5f, 1e-4f);
  EXPECT_NEAR(widget->Width(), 200.0f, 1e-3f);
  EXPECT_NEAR(widget->Height(), 0.0f, 1e-3f);
}

TEST_F(WidgetTweens, LibraryFadesAndTintsFollowScaledTime) {
  engine::Time::SetTimeScale(0.5f);
  // Here the target value comes before the duration, the reverse of Begin.
  engine::Tweens::Fade(*window, 0.0f, 1.0f);
  engine::Tweens::Tint(*icon, Color::Black(), 1.0f);
  // Ten frames are 1 s of real time but 0.5 s of scaled time, so both are half way.
  host.Step(10);
  EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(widget->GetColor().g, 0.5f, 1e-4f);
}

TEST_F(WidgetTweens, AnObjectWithoutAWidgetIsLeftAlone) {
  GameObject* bare = GameObject::Create("Bare");
  auto* tween = engine::TweenAlpha::Begin(*bare, 0.2f, 0.0f);
  // With no alpha to read, the start falls back to 1, and the tween still runs out its 0.2 s.
  EXPECT_FLOAT_EQ(tween->From(), 1.0f);
  host.Step(3);
  EXPECT_FALSE(tween->IsPlaying());
}

}  // namespace
