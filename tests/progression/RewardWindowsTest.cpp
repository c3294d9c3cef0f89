/*
 * Checks that reward windows pay their diamonds or coins exactly once, whichever way they end: by
 * running out, by being closed early or by a scene switch while still queued. Each payment test
 * notes the balance, requests the window with a reward model, steps the host and compares the live
 * balance. It then reads the save after a simulated kill, which comes last because it ends the
 * running session. Further tests cover how long the showers stay, the tutorial step and the
 * sorting order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MainScreenFixture.h"
#include "board/SceneSwitch.h"
#include "foundation/BigNumber.h"
#include "board/CurrencyManager.h"
#include "board/RewardMoneyModel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/CoinsTopParticleView.h"
#include "progression/DiamondAnimModel.h"
#include "progression/DiamondAnimaView.h"
#include "progression/MoneyLabel.h"
#include "progression/MoneyScale.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

class RewardWindowsTest : public MainScreenFixture {
 protected:
  static int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }
  // Gives the balance as a plain number: 23 with units 1 becomes 23,000. Any unit other than 0 is
  // read as thousands, so this holds only for balances small enough to need no higher unit.
  static double Coins() {
    BigNumber coins = Money().CurrentUserMoney();
    coins.FixNumber();
    return coins.units == 0 ? coins.number : coins.number * 1000.0;
  }
  static std::shared_ptr<DiamondAnimModel> DiamondReward(int number) {
    return std::make_shared<DiamondAnimModel>("RateUs", "get_reward_rate_us", number);
  }
  // Units 0 means the amount is taken as it stands, not in thousands.
  static std::shared_ptr<RewardMoneyModel> CoinReward(double coins) {
    return std::make_shared<RewardMoneyModel>(RewardMoneyConst::REWARD_SOURCE_TASK, BigNumber(coins, 0));
  }
  // Steps until the window has shown and gone again; the seconds it was up.
  double RunWhileShown(WindowID id, double seconds = 6.0) {
    // Gives up after 600 frames. If the window never opens, the result is 0, which fails a check
    // for about two seconds.
    for (int frame = 0; frame < 600 && !GameUIUtils::IsShowWindow(id); ++frame) host.Step();
    const double shown = engine::Time::ScaledTime();
    while (GameUIUtils::IsShowWindow(id) && engine::Time::ScaledTime() - shown < seconds) host.Step();
    // A window that stays open gives roughly the limit in seconds instead of hanging the test.
    return engine::Time::ScaledTime() - shown;
  }
  // The diamonds and the main board's coins as a restart would read them.
  struct OnDisk {
    int diamonds;
    double coins;
  };
  // Reads through the save managers and not the live currency objects, so a reward that was
  // credited but not saved shows up as a difference. The coins need the same conversion as in
  // Coins.
  static OnDisk AfterAKill() {
    engine::Prefs::SimulateKillAndRestart();
    CustomPlayerPrefs restarted;
    BigNumber coins = BigNumber::FromJson(engine::JsonText::Parse(NativeDataManager::Instance().CurrentUserMoney()));
    coins.FixNumber();
    return {CommonDataManager::Instance().DiamondCurrentCount(),
            coins.units == 0 ? coins.number : coins.number * 1000.0};
  }
};

TEST_F(RewardWindowsTest, TheDiamondShowerGrantsWhenTheDiamondsLandAndClosesAfterTwoSeconds) {
  StartGame();
  const int before = Diamonds();
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView, DiamondReward(10));
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView); ++frame) {
    host.Step();
  }
  const double opened = engine::Time::ScaledTime();
  // Stays negative until the balance first changes, so a shower that grants nothing while it is
  // open fails the check against 0.9.
  double grantedAt = -1.0;
  while (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView) && engine::Time::ScaledTime() - opened < 4.0) {
    host.Step();
    // Only the first change is timed; the total checked further down shows whether a second grant
    // followed.
    if (grantedAt < 0.0 && Diamonds() != before) grantedAt = engine::Time::ScaledTime() - opened;
  }
  const double closedAfter = engine::Time::ScaledTime() - opened;
  EXPECT_NEAR(grantedAt, 0.9, 0.05) << "the clip's landing moment";
  EXPECT_NEAR(closedAfter, DiamondAnimaView::SHOW_SECONDS, 0.05);
  // Gives the counter on the main screen time to finish counting up before its label is read.
  host.RunFor(1.5);
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_EQ(LabelText("DiamondNum"), std::to_string(before + 10)) << "the counter counted up";
  EXPECT_EQ(AfterAKill().diamonds, before + 10);
}

TEST_F(RewardWindowsTest, ADiamondShowerClosedEarlyGrantsOnceAtItsEnd) {
  StartGame();
  const int before = Diamonds();
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView, DiamondReward(7));
  // 0.3 s is well before the landing at about 0.9 s, so nothing has been granted yet.
  host.RunFor(0.3);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView));
  EXPECT_EQ(Diamonds(), before);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondAnimaView);
  // Closing pays at once, without another frame.
  EXPECT_EQ(Diamonds(), before + 7);
  // Runs past the moment when the diamonds would have landed, to show that it does not pay a
  // second time.
  host.RunFor(2.0);
  EXPECT_EQ(Diamonds(), before + 7);
  EXPECT_EQ(AfterAKill().diamonds, before + 7);
}

TEST_F(RewardWindowsTest, ADiamondShowerWithoutAModelGrantsNothingAndLeavesTheTutorialAlone) {
  StartGame();
  const int before = Diamonds();
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView);
  // Without a model the window still opens and keeps its usual two seconds.
  EXPECT_NEAR(RunWhileShown(WindowID::WindowID_DiamondAnimaView), 2.0, 0.05);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(GuideManager_S::Instance().EnterRequests().empty());
}

TEST_F(RewardWindowsTest, TheSpeedUpTutorialsRewardResumesTheTutorialWhenTheShowerOpens) {
  StartGame();
  // The source GUIDE_SPEED_UP is what moves the tutorial on; the test above shows that a shower
  // without a model leaves it alone.
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView,
                            std::make_shared<DiamondAnimModel>(DiamondAnimaView::GUIDE_SPEED_UP, "guide", 3));
  // One frame is enough, as the tutorial is resumed at the opening and not when the diamonds land.
  host.Step();
  EXPECT_EQ(GuideManager_S::Instance().EnterRequests(), std::vector<std::string>{"GuideNext(18)"});
}

TEST_F(RewardWindowsTest, FlyingCoinsCreditOnceAtTheFirstArrivalBumpTheIconAndCloseWhenTheyAreAllIn) {
  StartGame();
  const double before = Coins();
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsTopParticleView, CoinReward(3000));
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_CoinsTopParticleView); ++frame) {
    host.Step();
  }
  auto* view = Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<CoinsTopParticleView>(
      WindowID::WindowID_CoinsTopParticleView);
  ASSERT_NE(view, nullptr);
  engine::GameObject& icon = Hud("MoneyIcon");
  int bumps = 0;
  bool up = false;
  bool creditedBeforeClose = false;
  for (int frame = 0; frame < 600 && GameUIUtils::IsShowWindow(WindowID::WindowID_CoinsTopParticleView); ++frame) {
    host.Step();
    // The small margin over 1 keeps rounding in the scale from counting as a bump.
    const bool bigger = icon.transform().LocalScale().x > 1.001f;
    // Counts only the change from normal to enlarged, so a bump lasting several frames counts
    // once.
    if (bigger && !up) ++bumps;
    up = bigger;
    // The step above may have closed the window, and closing also credits. Asking again whether it
    // is showing separates a credit at an arrival from one at the close.
    if (Coins() != before && GameUIUtils::IsShowWindow(WindowID::WindowID_CoinsTopParticleView)) {
      creditedBeforeClose = true;
    }
  }
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CoinsTopParticleView)) << "closed when the coins were in";
  EXPECT_TRUE(creditedBeforeClose) << "credited at an arrival";
  EXPECT_GE(bumps, 1) << "the coins hit the icon";
  host.RunFor(1.0);
  EXPECT_DOUBLE_EQ(Coins(), before + 3000);
  // The board starts with 20,000 coins, so 3,000 more give this label.
  EXPECT_EQ(LabelText("MoneyLabel"), "23,000");
  EXPECT_DOUBLE_EQ(AfterAKill().coins, before + 3000);
}

TEST_F(RewardWindowsTest, FlyingCoinsClosedEarlyCreditOnceAtTheirEnd) {
  StartGame();
  const double before = Coins();
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsTopParticleView, CoinReward(500));
  // Three frames are enough to open the window but too few for a coin to arrive.
  host.Step(3);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_CoinsTopParticleView));
  EXPECT_DOUBLE_EQ(Coins(), before);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_CoinsTopParticleView);
  EXPECT_DOUBLE_EQ(Coins(), before + 500);
  // Leaves time for a late arrival, which must not credit the coins again.
  host.RunFor(2.0);
  EXPECT_DOUBLE_EQ(Coins(), before + 500);
  EXPECT_DOUBLE_EQ(AfterAKill().coins, before + 500);
}

TEST_F(RewardWindowsTest, ASceneSwitchPaysTheShowingAndTheQueuedRewardsOnce) {
  StartGame();
  const int diamonds = Diamonds();
  const double coins = Coins();
  // The first request shows, and the coins and the tutorial's diamonds wait behind it. The showing
  // window stays in the queue, hence the size of 3.
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView, DiamondReward(4));
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsTopParticleView, CoinReward(800));
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView,
                            std::make_shared<DiamondAnimModel>(DiamondAnimaView::GUIDE_SPEED_UP, "guide", 6));
  host.Step(2);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView));
  ASSERT_EQ(GameUIUtils::WindowsQueue().size(), 3u);

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  host.Step();

  EXPECT_TRUE(GameUIUtils::WindowsQueue().empty());
  // Both diamond rewards are paid, 4 from the showing window and 6 from the queued one. The
  // tutorial stays put because the second window never opened.
  EXPECT_EQ(Diamonds(), diamonds + 4 + 6);
  EXPECT_EQ(GuideManager_S::Instance().EnterRequests(), std::vector<std::string>{})
      << "a dropped request does not move the tutorial on";
  // The coins are checked in the save only, where they must be found under the board that was
  // left.
  const OnDisk saved = AfterAKill();
  EXPECT_EQ(saved.diamonds, diamonds + 10);
  EXPECT_DOUBLE_EQ(saved.coins, coins + 800) << "credited to the board that was left";
}

TEST_F(RewardWindowsTest, TheCoinShowerClosesAfterTwoSecondsDrawingCoins) {
  StartGame();
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsAnimaView);
  host.Step();
  engine::GameObject* shower = GameUIUtils::GetWindowObject(WindowID::WindowID_CoinsAnimaView);
  ASSERT_NE(shower, nullptr);
  // The argument true takes in inactive children, so effects that have not started yet are checked
  // as well.
  for (auto* effect : shower->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    EXPECT_NE(effect->Settings().texture, nullptr) << effect->gameObject().Name();
  }
  // The step taken before the measurement already used up one frame of the window's time, so that
  // frame is added back.
  EXPECT_NEAR(RunWhileShown(WindowID::WindowID_CoinsAnimaView) + engine::Time::DeltaTime(), 2.0, 0.05);
}

TEST_F(RewardWindowsTest, TheDiamondShowerSortsAboveAPopUpUnlessAShopLikeWindowIsShowing) {
  // Comes before StartGame, so that the spin window is set up as a plain one when the game starts.
  PlainWindows({WindowID::WindowID_SpinView});
  StartGame();
  struct Case {
    const char* name;
    bool spinShowing;
    bool aboveSettings;
  };
  // Over the settings alone the shower must sort above their highest panel. With the spin window
  // showing as well it must get exactly 30, however high the settings reach.
  for (const Case c : {Case{"over the settings", false, true}, Case{"over the settings and the spin", true, false}}) {
    SCOPED_TRACE(c.name);
    GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView);
    if (c.spinShowing) GameUIUtils::OnShowWindow(WindowID::WindowID_SpinView);
    host.Step(2);
    engine::GameObject* settings = GameUIUtils::GetWindowObject(WindowID::WindowID_SettingView);
    ASSERT_NE(settings, nullptr);
    // A window may hold several panels, so the shower is compared with the highest of them.
    int highest = 0;
    for (auto* panel : settings->GetComponentsInChildren<engine::Panel>()) highest = std::max(highest, panel->SortingOrder());
    GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView);
    host.Step(2);
    engine::GameObject* shower = GameUIUtils::GetWindowObject(WindowID::WindowID_DiamondAnimaView);
    ASSERT_NE(shower, nullptr);
    const int order = shower->GetComponent<engine::Panel>()->SortingOrder();
    if (c.aboveSettings) {
      EXPECT_GT(order, highest);
    } else {
      EXPECT_EQ(order, 30);
    }
    // All three windows are closed and two frames run, so the next case does not inherit a window
    // that would change the order. The spin window is closed even in the case that never opened
    // it.
    GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondAnimaView);
    GameUIUtils::OnCloseWindow(WindowID::WindowID_SpinView);
    GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
    host.Step(2);
  }
}

}  // namespace
