/*
 * Plays the speed-up window as a player would, with taps on its real buttons in a running game,
 * and checks the timer, diamonds, reward chests and notifications that follow. Each test calls
 * Open first, which starts the game, shows the window and begins recording notifications and task
 * reports. Purchases then go through the window into the board's timer, and the results are read
 * back from labels, the progress bar and the managers. Since the game runs in frames, the tests
 * step the host after each action before they look at its effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "foundation/BigNumber.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "rewards/ObtainTipView.h"
#include "rewards/SpeedUpRewardItem.h"
#include "rewards/SpeedUpView.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Coins;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kSpeedUp = WindowID::WindowID_SpeedUpView;

// The real game on a new main board with the speed-up window open; the
// windows it opens that the game does not have yet are plain ones.
class SpeedUpViewTest : public MainScreenFixture {
 protected:
  // The delegates registered in Open capture this and sit in a controller that outlives the
  // fixture, so they have to go before the fixture and its posted list do.
  ~SpeedUpViewTest() override {
    for (std::uint32_t id : kWatched) Varkel::NotificationController::Instance().RemoveEventListener(id);
  }
  void Open() {
    PlainWindows({WindowID::WindowID_DiamondShopView, WindowID::WindowID_CutScenesView,
                  WindowID::WindowID_AdLoadingView});
    MSTaskManager::Instance().RecordReportsForTesting();
    StartGame();
    GameUIUtils::OnShowWindow(kSpeedUp);
    host.RunFor(0.5);
    ASSERT_NE(View(), nullptr);
    for (std::uint32_t id : kWatched) {
      Varkel::NotificationController::Instance().RegisterNotify(
          id, Varkel::NotificationDelegate([this, id](const Varkel::Notification&) { posted.push_back(id); }));
    }
  }
  // Looked up anew on each call, so no test keeps a pointer to a window that has since closed.
  static SpeedUpView* View() { return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<SpeedUpView>(kSpeedUp); }
  // Taps the object's place on the screen instead of calling its handler, then runs one frame so
  // the tap is handled.
  void Tap(const char* name) {
    host.Tap(ScreenOf(*View()->GetObject(name)));
    host.Step(1);
  }
  // Purchases in one frame, as instant as the player's taps can be; the
  // first by a tap of the button.
  void BuyWithDiamonds(int times) {
    // Grants exactly the price of the purchases, so a balance that started at zero must be back at
    // zero afterwards.
    CurrencyManager::Instance().AddUserDiamond("test", SpeedUpView::SPEED_UP_COST_COUNT * times, "");
    Tap(SpeedUpView::DIAMOND_BUTTON);
    // The remaining purchases call the handler directly with no frame between them, so the timer
    // cannot run down while they are made.
    for (int i = 1; i < times; ++i) View()->OnClickDiamond();
    host.Step(1);
  }
  static std::string CountDown() {
    return View()->GetObject("_CountDownLable")->GetComponent<engine::Label>()->Text();
  }
  static float Bar() { return View()->GetObject("_TimeSlider")->GetComponent<engine::ProgressBar>()->Value(); }
  static MakeUpTimeManager& Timer() { return *InstanceManager::Instance().MakeUpTimeManager(); }
  static engine::GameObject* Chest(int level) {
    return &View()->GetObject("RewardItem" + std::to_string(level))->transform().FindDeep("_GetRewardBtn")->gameObject();
  }
  // A chest can be visible but not yet reached, so being shown is not enough: its collider must
  // accept taps too.
  static bool Claimable(int level) {
    engine::GameObject* chest = Chest(level);
    return chest->ActiveInHierarchy() && chest->GetComponent<engine::Collider>()->Enabled();
  }
  // Matches the exact recorded text and depends on the recording that Open switched on.
  static int SpeedUpTasks() {
    const auto reports = MSTaskManager::Instance().RecordedReports();
    return static_cast<int>(std::count(reports.begin(), reports.end(), "MSDoGetSpeedUpTask()"));
  }

  // One list for both registering and removing, so a notification added here is also cleaned up.
  static constexpr std::uint32_t kWatched[] = {NotifyConst::CMD_SPEED_UP_START, NotifyConst::CMD_PROFIT_PERSEC_CHANGED,
                                               NotifyConst::CMD_SPEED_MULTIFY_CHANGED,
                                               NotifyConst::CMD_SPEED_UP_TIME_CHANGED};
  std::vector<std::uint32_t> posted;
};

// One purchase adds 150 seconds, shown as 02:30. The first five notifications must come in exactly
// this order, with the multiplier change posted twice; later ones are not checked.
TEST_F(SpeedUpViewTest, AFirstPurchaseStartsTheTimerAndDoublesTheIncome) {
  Open();
  EXPECT_EQ(CountDown(), "00:00");
  BuyWithDiamonds(1);

  EXPECT_EQ(CountDown(), "02:30");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(Timer().IsSpeedUp());
  // Guards the range below, which would run past the end of a shorter list.
  ASSERT_GE(posted.size(), 5u);
  EXPECT_EQ(std::vector<std::uint32_t>(posted.begin(), posted.begin() + 5),
            (std::vector<std::uint32_t>{NotifyConst::CMD_SPEED_UP_START, NotifyConst::CMD_PROFIT_PERSEC_CHANGED,
                                        NotifyConst::CMD_SPEED_MULTIFY_CHANGED, NotifyConst::CMD_SPEED_UP_TIME_CHANGED,
                                        NotifyConst::CMD_SPEED_MULTIFY_CHANGED}));
  EXPECT_EQ(SpeedUpTasks(), 1);
  EXPECT_TRUE(View()->ShouldShowCutScene());
  const auto& ends = GuideManager_S::Instance().StepEndRequests();
  EXPECT_NE(std::find(ends.begin(), ends.end(), "CheckGuideStepsEnd(17,false,false)"), ends.end());
}

TEST_F(SpeedUpViewTest, WithTheVideoNoticeShownBothButtonsStayAndADiamondTapBuys) {
  // Set before Open, so the window already finds the flag when it is shown.
  GameStateManager::Instance().IsLegalVideoBtnShow = true;
  Open();
  EXPECT_TRUE(View()->GetObject("_Legalobj")->ActiveInHierarchy()) << "the notice under the time to add";
  for (const char* button : {"_WatchAdBtn", SpeedUpView::DIAMOND_BUTTON}) {
    EXPECT_TRUE(View()->GetObject(button)->ActiveInHierarchy()) << button << " went with the other variant";
  }
  BuyWithDiamonds(1);
  EXPECT_EQ(CountDown(), "02:30");
}

// Two purchases give 2 x 150 = 300 seconds, or 05:00, which reaches the first milestone but not
// the second.
TEST_F(SpeedUpViewTest, TwoInstantPurchasesOpenTheFirstChestOnly) {
  Open();
  EXPECT_FALSE(Claimable(1));
  BuyWithDiamonds(2);
  EXPECT_EQ(CountDown(), "05:00");
  EXPECT_TRUE(Claimable(1));
  EXPECT_FALSE(Claimable(2));
}

TEST_F(SpeedUpViewTest, TheTimerStopsAtThirtyMinutesButAPurchaseStillCounts) {
  Open();
  // 12 x 150 = 1800 seconds, exactly the cap of thirty minutes.
  BuyWithDiamonds(12);
  EXPECT_EQ(CountDown(), "30:00");
  EXPECT_TRUE(Claimable(3));
  // The thirteenth purchase adds no time, yet it takes its diamonds and is reported as a task,
  // hence 13 reports.
  BuyWithDiamonds(1);
  EXPECT_EQ(CountDown(), "30:00");
  EXPECT_EQ(Diamonds(), 0) << "the diamonds are taken at the cap too";
  EXPECT_EQ(SpeedUpTasks(), 13);
}

// Two diamonds are below the price. The purchase is refused as a whole: the timer does not start
// and the two diamonds stay.
TEST_F(SpeedUpViewTest, TooFewDiamondsOpenTheShopAndAddNothing) {
  Open();
  CurrencyManager::Instance().AddUserDiamond("test", 2, "");
  Tap(SpeedUpView::DIAMOND_BUTTON);
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_FALSE(Timer().IsSpeedUp());
  EXPECT_EQ(Diamonds(), 2);
}

// Rising is limited to one step a frame, falling is not. From zero the target of 150/1800, about
// 0.083, takes five frames: four steps reach 0.08 and the fifth covers the rest.
TEST_F(SpeedUpViewTest, TheBarGrowsByAStepAFrameAndSnapsDown) {
  Open();
  EXPECT_EQ(Bar(), 0.0f);
  BuyWithDiamonds(1);
  // The tap's frames already moved it; it climbs 0.02 a frame to 150/1800.
  const float climbing = Bar();
  EXPECT_GT(climbing, 0.0f);
  EXPECT_LT(climbing, 150.0f / 1800.0f);
  host.Step(1);
  EXPECT_NEAR(Bar(), climbing + SpeedUpView::SLIDER_ADD_VALUE, 1e-5);
  host.Step(10);
  // Ten frames are more than the climb needs. The target is taken from the timer's remaining time,
  // because the timer keeps running during those frames.
  EXPECT_NEAR(Bar(), static_cast<float>(Timer().SpeedUpModel().LeftTime()) / 1800.0f, 1e-6);
  // After thirty more seconds about 120 of the 1800 are left, so the bar should stand near 0.067.
  host.RunFor(30.0);
  EXPECT_NEAR(Bar(), static_cast<float>(Timer().SpeedUpModel().LeftTime()) / 1800.0f, 1e-6)
      << "the bar follows the timer down at once";
}

// The first tap finds no video and must show the loading window. That window is closed before the
// second half, where a scripted video is ready to play.
TEST_F(SpeedUpViewTest, AWatchedVideoAddsTimeAndNoVideoOpensTheLoadingWindow) {
  Open();
  Tap("_WatchAdBtn");
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_AdLoadingView);
  host.RunFor(0.3);

  testing_support::ScriptedVideoAds videos;
  videos.Fill();
  Tap("_WatchAdBtn");
  // Leaves time for the video to finish and its reward to arrive. The speed-up window must still
  // be open afterwards.
  host.RunFor(1.0);
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(Timer().IsSpeedUp());
  EXPECT_EQ(SpeedUpTasks(), 1);
}

// A purchase makes the window ask for the cut scene when it closes. The guide's step 18 must be
// the latest end request, after the one for step 17 that the purchase caused.
TEST_F(SpeedUpViewTest, ClosingAfterAPurchasePlaysTheCutSceneAndEndsTheLessonStep) {
  Open();
  BuyWithDiamonds(1);
  Tap("_CloseBtn");
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_CutScenesView));
  host.Step(3);
  const auto& ends = GuideManager_S::Instance().StepEndRequests();
  EXPECT_EQ(ends.back(), "CheckGuideStepsEnd(18,true,false)");
  host.RunFor(0.3);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kSpeedUp));
}

// The counterpart of the test above: without a purchase the window just closes.
TEST_F(SpeedUpViewTest, ClosingWithoutAPurchasePlaysNoCutScene) {
  Open();
  Tap("_CloseBtn");
  host.RunFor(0.3);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CutScenesView));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kSpeedUp));
}

TEST_F(SpeedUpViewTest, AClaimedChestPaysItsCoinsThroughTheRewardWindowAndHides) {
  Open();
  BuyWithDiamonds(2);
  // Read before the claim, to compare later with what the reward window pays.
  const BigNumber milestone = Timer().GetCurRewardMoney(SpeedUpRewardLevel::RewardLevel_1);
  host.Tap(ScreenOf(*Chest(1)));
  host.Step(2);
  EXPECT_FALSE(Chest(1)->ActiveInHierarchy());
  EXPECT_FALSE(
      View()->GetObject("RewardItem1")->transform().FindDeep("_ReachRewardPartical")->gameObject().ActiveInHierarchy())
      << "the claimable glow stays where the claimed chest was";
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw));
  auto* reward = Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ObtainTipView>(
      WindowID::WindowID_ObtainTipViw);
  // The reward window does not take a claim at once. The limit of 200 frames keeps a window that
  // never becomes ready from hanging the test.
  for (int frame = 0; frame < 200 && !reward->ClaimAccepted(); ++frame) host.Step();
  // Taken right before the claim, so coins earned while waiting for the window are not counted as
  // part of the reward.
  const double before = Coins();
  host.Tap(ScreenOf(*reward->GetObject("ClaimBtn")));
  host.RunFor(4.0);
  BigNumber expected = milestone;
  expected.FixNumber();
  // A lower bound, so coins the board earns during the four seconds do no harm, with one coin of
  // slack for rounding. A milestone of 1.5 with units 1 counts as 1500 and passes from 1499 up.
  EXPECT_GE(Coins() - before, expected.number * (expected.units == 0 ? 1.0 : 1000.0) - 1.0);
}

TEST_F(SpeedUpViewTest, TheLineUnderTheTimerSpeaksThePlayersLanguage) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  // The window has to open while the locale is set. The variable is removed straight after, so the
  // label read below must have got its German text during Open.
  Open();
  ::unsetenv("LC_ALL");
  EXPECT_EQ(View()->GetObject("_AddTimeLabel")->GetComponent<engine::Label>()->Text(), "Weitere 150 Sekunden");
}

}  // namespace
