/*
 * Checks that a reward is paid exactly once whatever ends the game or its window: a kill, closing
 * all windows, a scene switch or a quit. A reward not yet paid has a ledger record with its level
 * and amount, and paying removes it. AfterAKill drops what was not saved and reads back coins and
 * ledger as the next process would; StartAfterAKillLeft does the reverse and starts a game over a
 * given ledger. The toast separates two ways of paying: leftover records are announced, a payment
 * at an orderly end is not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>
#include <string>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/SceneSwitch.h"
#include "foundation/BigNumber.h"
#include "board/RewardMoneyModel.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/PropManager.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainTipView.h"
#include "rewards/PendingRewardChecker.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Coins;
using Varkel::WindowID;

constexpr WindowID kObtain = WindowID::WindowID_ObtainTipViw;
constexpr WindowID kCoins = WindowID::WindowID_CoinsTopParticleView;

// What a kill after the claim of 1,500 coins, before their coin flight
// credited them, leaves in the ledger (checked below, then restarted from).
constexpr const char* kLeftAfterTheClaim =
    R"({"next_id":2,"records":[{"id":1,"level":1,"event":"none","kind":"obtain","payload":)"
    R"({"obtain":"obtain_money","reward":{"source":"reward_ms_task","coins":{"number":1500.0,"units":0}}}}]})";

// The real game on a new main board, with coins rewarded through the reward
// window, and the save store as a kill at some moment leaves it.
class PendingRewardGameTest : public MainScreenFixture {
 protected:
  // The handler captures this, so the destructor must remove it before the object is gone.
  PendingRewardGameTest() {
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [this](const GameUIUtils::ContextData& data) {
      if (auto toast = std::dynamic_pointer_cast<ToastModel>(data)) toasts.push_back(toast->ToastStr);
    });
  }
  ~PendingRewardGameTest() override { GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr); }

  static std::shared_ptr<ObtainModel> CoinReward(double coins) {
    return std::make_shared<ObtainModel>(ObtainConst::OBTAIN_MONEY,
                                         std::make_shared<RewardMoneyModel>("reward_ms_task", BigNumber(coins, 0)));
  }
  static ObtainTipView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ObtainTipView>(kObtain);
  }
  // The window does not take a claim at once, so frames are stepped until it does, 200 at most.
  void OpenAndWaitUntilClaimable(std::shared_ptr<ObtainModel> model) {
    GameUIUtils::OnShowWindow(kObtain, std::move(model));
    for (int frame = 0; frame < 200 && (View() == nullptr || !View()->ClaimAccepted()); ++frame) host.Step();
    ASSERT_NE(View(), nullptr);
  }
  void TapClaim() { host.Tap(ScreenOf(*View()->GetObject("ClaimBtn"))); }
  // The main board's coins and the ledger as the next process reads them.
  struct OnDisk {
    double coins;
    std::string ledger;
  };
  static OnDisk AfterAKill() {
    engine::Prefs::SimulateKillAndRestart();
    BigNumber coins = BigNumber::FromJson(engine::JsonText::Parse(NativeDataManager::Instance().CurrentUserMoney()));
    coins.FixNumber();
    // Handles units 0 and 1, which is enough here: 21500 with units 0 and 21.5 with units 1 both
    // give 21500.
    return {coins.number * (coins.units == 0 ? 1.0 : 1000.0), CommonDataManager::Instance().PendingRewardRecords()};
  }
  // A start over a store that a kill left with these records.
  void StartAfterAKillLeft(const std::string& ledger) {
    // The ledger is written and flushed as a step of the start, so that the game finds it as a
    // record left by an earlier process.
    StartGame([&ledger] {
      CommonDataManager::Instance().SetPendingRewardRecords(ledger);
      CustomPlayerPrefs::Instance().SaveToDisk(true);
    });
  }
  void RunFor(double seconds) { host.RunFor(seconds); }
  // Looks for the one text that announces leftover rewards; other toasts do not count.
  bool Told() const {
    return std::find(toasts.begin(), toasts.end(), PendingRewardChecker::REWARD_ADDED_TOAST) != toasts.end();
  }

  // The toasts asked for, by text.
  std::vector<std::string> toasts;
};

TEST_F(PendingRewardGameTest, AKillAfterTheClaimBeforeTheCoinsLandLeavesTheRewardRecorded) {
  StartGame();
  OpenAndWaitUntilClaimable(CoinReward(1500));
  TapClaim();
  host.Step();
  ASSERT_DOUBLE_EQ(Coins(), 20000) << "the coins have not landed yet";

  const OnDisk saved = AfterAKill();

  EXPECT_DOUBLE_EQ(saved.coins, 20000);
  EXPECT_EQ(saved.ledger, kLeftAfterTheClaim);
}

TEST_F(PendingRewardGameTest, TheNextStartPaysWhatAKillLeftOnceAndSaysSo) {
  StartAfterAKillLeft(kLeftAfterTheClaim);
  RunFor(1.0);

  EXPECT_DOUBLE_EQ(Coins(), 21500);
  EXPECT_TRUE(Told());
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kCoins)) << "paid without the animation windows";
  // A second kill shows that the payment and the removal of the record were both saved, so a
  // further start has nothing to pay again.
  const OnDisk saved = AfterAKill();
  EXPECT_DOUBLE_EQ(saved.coins, 21500);
  EXPECT_EQ(saved.ledger, "");
}

// A record of coins a kill left, of each kind that pays coins.
struct LeftCoins {
  const char* name;
  // All the ledgers hold 1500 coins, so one expected balance serves every case.
  const char* ledger;
};

// Lets the test framework print a case by its name instead of by the bytes of its pointers.
void PrintTo(const LeftCoins& c, std::ostream* out) { *out << c.name; }

class LeftCoinsShown : public PendingRewardGameTest, public testing::WithParamInterface<LeftCoins> {};

TEST_P(LeftCoinsShown, TheCoinCounterShowsTheCoinsPaidAtTheStart) {
  StartAfterAKillLeft(GetParam().ledger);
  RunFor(2.0);

  ASSERT_DOUBLE_EQ(Coins(), 21500);
  ASSERT_TRUE(Told());
  // Balance and counter are checked apart: with coins paid outside the usual animation, the label
  // could still show the old balance.
  EXPECT_EQ(LabelText("MoneyLabel"), BigNumber(21500, 0).ToString()) << "the counter shows the balance";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LeftCoinsShown,
    testing::Values(
        LeftCoins{"RewardWindowCoins", kLeftAfterTheClaim},
        LeftCoins{"TimeWarpCoins",
                  R"({"next_id":2,"records":[{"id":1,"level":1,"event":"none","kind":"obtain","payload":)"
                  R"({"obtain":"obtain_clock","reward":{"state":0,"coins":{"number":1500.0,"units":0}}}}]})"},
        LeftCoins{"OfflineCoins",
                  R"({"next_id":2,"records":[{"id":1,"level":1,"event":"none","kind":"coins","payload":)"
                  R"({"source":"offline","coins":{"number":1500.0,"units":0}}}]})"}),
    [](const testing::TestParamInfo<LeftCoins>& param) { return std::string(param.param.name); });

TEST_F(PendingRewardGameTest, AnUnclaimedRewardWindowClosedWithAllWindowsPaysAtOnce) {
  StartGame();
  OpenAndWaitUntilClaimable(CoinReward(1500));
  // The first window stays on screen, so this one waits in the queue and must be paid as well:
  // 20000 + 1500 + 300 = 21800.
  GameUIUtils::OnShowWindow(kObtain, CoinReward(300));

  GameUIUtils::OnCloseAllWindows();

  // Checked before any frame runs, so the close itself has to pay.
  EXPECT_DOUBLE_EQ(Coins(), 21800) << "the window on screen and the request still queued";
  RunFor(2.0);
  EXPECT_DOUBLE_EQ(Coins(), 21800) << "paid once";
  EXPECT_FALSE(Told()) << "an orderly end tells nothing";
  const OnDisk saved = AfterAKill();
  EXPECT_DOUBLE_EQ(saved.coins, 21800);
  EXPECT_EQ(saved.ledger, "");
}

class SceneSwitchMoments : public PendingRewardGameTest, public testing::WithParamInterface<bool> {};

TEST_P(SceneSwitchMoments, ASceneSwitchPaysTheRewardOnceToTheBoardLeft) {
  const bool claimed = GetParam();
  StartGame();
  OpenAndWaitUntilClaimable(CoinReward(1500));
  // Claimed, the coins are in flight; unclaimed, they exist only as a record. Both must give
  // 21500.
  if (claimed) {
    TapClaim();
    host.Step();
  }

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  host.Step();

  // Taken one frame after the switch, so the credit must already be saved; a later one could go to
  // the event board's coins.
  const OnDisk saved = AfterAKill();
  EXPECT_DOUBLE_EQ(saved.coins, 21500) << "credited to the main board";
  EXPECT_EQ(saved.ledger, "");
  RunFor(3.0);
  EXPECT_TRUE(LevelManager::Instance().IsEventScene());
  EXPECT_FALSE(Told());
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheClaim, SceneSwitchMoments, testing::Bool(),
                         [](const auto& moment) {
                           return std::string(moment.param ? "AfterTheClaim" : "BeforeTheClaim");
                         });

TEST_F(PendingRewardGameTest, ARecordOfAnEventBoardWaitsForThatBoard) {
  // Level 2 is the event board, so the start on level 1 must leave the record alone.
  StartAfterAKillLeft(
      R"({"next_id":2,"records":[{"id":1,"level":2,"event":"none","kind":"coins","payload":)"
      R"({"source":"x","coins":{"number":900.0,"units":0}}}]})");
  RunFor(1.0);
  EXPECT_DOUBLE_EQ(Coins(), 20000);
  EXPECT_FALSE(Told());

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  RunFor(3.0);
  ASSERT_TRUE(LevelManager::Instance().IsEventScene());
  EXPECT_TRUE(Told());
  EXPECT_EQ(CommonDataManager::Instance().PendingRewardRecords(), "");
  // Read after the payment, so a second one would show as a difference later.
  const double eventCoins = Coins();

  // Forgets the first announcement, so that the last check speaks of the second visit only.
  toasts.clear();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_1);
  RunFor(3.0);
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  RunFor(3.0);
  EXPECT_DOUBLE_EQ(Coins(), eventCoins) << "paid once";
  EXPECT_FALSE(Told());
}

}  // namespace

namespace {

TEST_F(PendingRewardGameTest, TheNextStartPaysTheRewardsABoxHadNotLaidOutYet) {
  // The record a kill in the middle of a box's layout leaves: the first reward is already gone,
  // two remain.
  StartAfterAKillLeft(
      R"({"next_id":3,"records":[{"id":2,"level":1,"event":"none","kind":"box","payload":{"rewards":[)"
      R"({"id":8,"rewardType":1,"rewardChildType":3,"rewardNum":7},)"
      R"({"id":9,"rewardType":2,"rewardChildType":1,"rewardNum":2}]}}]})");
  RunFor(1.0);

  EXPECT_EQ(reward_testing::Board().PropManager()->GetCurrentMedalCount(), 7);
  // rewardChildType 1 of rewardType 2 is this card.
  EXPECT_EQ(reward_testing::Board().PropManager()->GetCardNum(PropType::TrackProfitUp), 2);
  EXPECT_TRUE(Told());
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView)) << "paid without the window";
  EXPECT_EQ(AfterAKill().ledger, "");
}

}  // namespace

namespace {

TEST_F(PendingRewardGameTest, AQuitWithAnUnclaimedRewardKeepsItForTheNextStart) {
  StartGame();
  OpenAndWaitUntilClaimable(CoinReward(1500));

  // Unlike closing all windows, a quit does not pay.
  host.Quit();

  const OnDisk saved = AfterAKill();
  EXPECT_DOUBLE_EQ(saved.coins, 20000) << "not paid while the game tears down";
  // The same text as after a claim, though nothing was claimed here: the record is made before the
  // claim and the claim does not change it.
  EXPECT_EQ(saved.ledger, kLeftAfterTheClaim) << "the next start pays it (as after a kill)";
}

}  // namespace
