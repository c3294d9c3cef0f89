#include <string>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/KeptShot.h"
#include "quests/CustomNav.h"
#include "quests/GuideConst.h"
#include "quests/GuideID.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

constexpr int kSuppliesButtonStep = static_cast<int>(_GuideID::CliclSuppliesBtn_1);
constexpr int kDailyBoxStep = static_cast<int>(_GuideID::ClickDialyAirdropBoxBtn_1);
constexpr int kRankButtonStep = static_cast<int>(_GuideID::ClickRankBtn_1);
constexpr int kUpgradeTabStep = static_cast<int>(_GuideID::ClickUpgradePageBtn_1);
constexpr int kTrackCardStep = static_cast<int>(_GuideID::ClickUpgradeAirlineLevel_1);

CustomNav* Mask() {
  GuideView* overlay = GuideManager_S::Instance().CurrentGuideView();
  return overlay != nullptr ? overlay->gameObject().GetComponentInChildren<CustomNav>(true) : nullptr;
}

// The hole's centre on the screen (the UI root's origin is the screen's
// centre, 1080 x 1920).
engine::Vec2 HoleOnScreen() {
  const engine::Vec2 centre = Mask()->TargetCenter();
  return {centre.x + 540.0f, centre.y + 960.0f};
}

// A player past the opening tutorial, online, with two planes of level 7: their
// merge opens level 8, where the supplies lesson starts and, on this
// store, the leaderboard's "unlocked" tip comes up as well. In developer
// builds the debug window is open too, as it was when the lesson went wrong
// in play (release builds have no debug window).
class SuppliesLessonTest : public GuideFixture {
 protected:
  void SetUp() override {
    SaveOpeningDoneUpTo(0);
    NativeDataManager::Instance().SetUserLevel(5);
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(7);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(7);
    CommonDataManager::Instance().SetPermanentEventShowLevel(8);
    SavePlanes({{7, 0}, {7, 1}});
    StartGame();
    // The daily box is free on a clock synced with the server.
    GameStateManager::Instance().HasSyncTimeSuccess = true;
    host.RunFor(1.0);
#if GAME_DEV_TOOLS
    GameUIUtils::OnShowWindow(WindowID::WindowID_DebugView);
#endif
    host.RunFor(0.5);
    InstanceManager::Instance().UserDataManager()->MergePlane(7, 1, 7, 0);
    CloseUnlockWindow();
    ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView); }));
    host.RunFor(1.0);
  }

  void TapButton(WindowID window, const char* name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(window);
    ASSERT_NE(root, nullptr);
    engine::Transform* button = root->transform().FindDeep(name);
    ASSERT_NE(button, nullptr) << name;
    host.Tap(ScreenOf(button->gameObject()));
  }

  // The order a player closes them in: the tip, then the debug window; the
  // lesson's line is read.
  void CloseTheWindowsAndReadTheLine() {
    TapButton(WindowID::WindowID_UnlockedTipView, "CloseBtn");
    ASSERT_TRUE(RunUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView); }));
#if GAME_DEV_TOOLS
    GameUIUtils::OnCloseWindow(WindowID::WindowID_DebugView);
#endif
    ExpectStep(GuideConst::SUPPLIES);
    TapStoryPanel();
  }

  // Taps the middle of the hole, where the step's target is.
  void TapTheHole() {
    host.RunFor(1.5);
    ASSERT_NE(Mask(), nullptr) << "no hole at step " << Sequencer().CurrentGuide();
    host.Tap(HoleOnScreen());
    host.Step(2);
  }
  // Opens what the reward box window shows, to its end, as a player does.
  void TakeTheBox() {
    for (int i = 0; i < 40 && GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView); ++i) {
      host.Tap({540.0f, 1500.0f});
      host.RunFor(0.5);
    }
  }

  static engine::Vec2 Parachute() { return ScreenOf(Hud("MedalAndSpuuliesBg")); }
  static engine::Vec2 TapHandOnScreen() {
    return ScreenOf(Overlay()->transform().Find("GuideAnim/ClickAnim/hand")->gameObject());
  }
};

// The supplies button still sliding into place when its step shows: the
// hole and the hand end on it, and a tap in the hole opens the supplies.
TEST_F(SuppliesLessonTest, TheHoleAndHandFollowTheSuppliesButtonIntoPlaceAndATapThereOpensTheSupplies) {
  CloseTheWindowsAndReadTheLine();
  engine::GameObject& column = Hud("PropCardContent");
  const engine::Vec2 home = column.transform().LocalPosition();
  column.transform().SetLocalPosition({home.x, home.y - 260.0f});
  engine::TweenPosition::Begin(column, 1.5f, home);
  ExpectStep(kSuppliesButtonStep);
  host.RunFor(2.5);
  testing_support::KeepShot(host.runtime(), "SKYPORT_GUIDE_SHOTS", "supplies_button_step");

  EXPECT_NEAR(HoleOnScreen().x, Parachute().x, 1.0f);
  EXPECT_NEAR(HoleOnScreen().y, Parachute().y, 1.0f);
  // The hand stands below and right of what it points at (its offset).
  EXPECT_NEAR(TapHandOnScreen().x, Parachute().x + 40.0f, 1.0f);
  EXPECT_NEAR(TapHandOnScreen().y, Parachute().y - 80.0f, 1.0f);

  host.Tap(HoleOnScreen());
  host.RunFor(0.5);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MemberShipView));
  ExpectStep(kDailyBoxStep);
}

// The leaderboard lesson that the tip's close started comes after the
// supplies lesson, its hole on the leaderboard button wherever the HUD's
// column put it; once both lessons are over no mask is left.
TEST_F(SuppliesLessonTest, ClosingTheSuppliesWindowTakesTheMaskAlongAndTheLessonComesBackWithTheWindow) {
  CloseTheWindowsAndReadTheLine();
  ExpectStep(kSuppliesButtonStep);
  host.Tap(Parachute());
  ExpectStep(kDailyBoxStep);
  host.RunFor(1.0);

  TapButton(WindowID::WindowID_SuppliesView, "_CloseBtn");
  ASSERT_TRUE(RunUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView); }));
  host.RunFor(0.5);
  EXPECT_FALSE(OverlayShown() && Sequencer().CurrentGuide() == kDailyBoxStep) << "its hole sat on a closed window";
  EXPECT_EQ(Sequencer().SuspendedGroup(), GuideConst::SUPPLIES);
  EXPECT_EQ(SavedState(kDailyBoxStep), "InShow") << "kept for the next start";

  // Meanwhile the leaderboard lesson: its hole on the button the HUD shows.
  ExpectStep(kRankButtonStep);
  host.RunFor(1.5);
  testing_support::KeepShot(host.runtime(), "SKYPORT_GUIDE_SHOTS", "rank_button_step");
  const engine::Vec2 rank = ScreenOf(Hud("_RankObj"));
  EXPECT_NEAR(HoleOnScreen().x, rank.x, 1.0f);
  EXPECT_NEAR(HoleOnScreen().y, rank.y, 1.0f);
  host.Tap(HoleOnScreen());
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_EnterRankView); }));
  host.RunFor(1.0);
  TapButton(WindowID::WindowID_EnterRankView, "EnterButton");
  ReadLine(static_cast<int>(_GuideID::RankIntro_1), -1);
  host.RunFor(1.0);
  EXPECT_FALSE(OverlayShown()) << "the leaderboard lesson is over";
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
  host.RunFor(1.0);
  EXPECT_FALSE(OverlayShown()) << "the supplies lesson waits for its window";
  testing_support::KeepShot(host.runtime(), "SKYPORT_GUIDE_SHOTS", "no_lesson_left");

  host.Tap(Parachute());
  ExpectStep(kDailyBoxStep);
  EXPECT_TRUE(OverlayShown());
}

// The whole lesson through the holes it shows, in a player's order of
// windows: once its last step is done no mask is left, and the leaderboard
// lesson that waited behind it runs and ends as well.
TEST_F(SuppliesLessonTest, PlayedThroughItsHolesTheLessonEndsWithNoMaskLeft) {
  CloseTheWindowsAndReadTheLine();
  ExpectStep(kSuppliesButtonStep);
  TapTheHole();
  ExpectStep(kDailyBoxStep);
  TapTheHole();
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView); }, 3.0));
  TakeTheBox();
  ReadLine(static_cast<int>(_GuideID::SuppliesIntro_2), static_cast<int>(_GuideID::SuppliesIntro_3));
  TapStoryPanel();
  ExpectStep(kUpgradeTabStep);
  TapTheHole();
  ExpectStep(kTrackCardStep);
  TapTheHole();
  EXPECT_EQ(SavedState(kTrackCardStep), "HadShow");

  GameUIUtils::OnCloseWindow(WindowID::WindowID_SuppliesView);
  // The box may have brought the cards the level-up took: its result
  // window is closed as well.
  host.RunFor(1.5);
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView)) {
    GameUIUtils::OnCloseWindow(WindowID::WindowID_PropCardLevelUpView);
  }
  ExpectStep(kRankButtonStep);
  TapTheHole();
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_EnterRankView); }));
  host.RunFor(1.0);
  TapButton(WindowID::WindowID_EnterRankView, "EnterButton");
  ReadLine(static_cast<int>(_GuideID::RankIntro_1), -1);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
  host.RunFor(2.0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Sequencer().IsCloseEnded());
  EXPECT_EQ(Sequencer().SuspendedGroup(), -1);
}

// The tutorial switched off while a step shows (the skip switch of a
// developer build): its overlay goes with it.
TEST_F(SuppliesLessonTest, TheTutorialSwitchedOffTakesTheShownStepsMaskAlong) {
  CloseTheWindowsAndReadTheLine();
  ExpectStep(kSuppliesButtonStep);

  Sequencer().SetHadShowGuideViewForTesting(true);
  host.RunFor(0.5);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Sequencer().IsCloseEnded());
}

}  // namespace
}  // namespace guide_testing
