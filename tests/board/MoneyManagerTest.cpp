/*
 * Checks the coin balance and the lifetime total of a board: starting coins, gains, spends, the
 * notices they send and when they reach the save. Money() loads the saved coins on first use, so
 * tests call SaveCoins() before it. Gains change the balance in memory at once but are written at
 * most once a second; the later tests follow such a held-back gain through a spend, a flush, a
 * scene change and a restart. KillAndRestart() and ForgetBoard() together make the next Money()
 * call read what was really kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

class MoneyManagerTest : public BoardFixture {
 protected:
  static BigNumber Saved(const std::string& text) { return BigNumber::FromJson(engine::JsonText::Parse(text)); }
  // Multiplies the units out, each worth a factor of 1,000, so amounts can be compared whatever
  // unit they are held in.
  static double Value(const BigNumber& number) { return number.number * std::pow(1000.0, number.units); }
  BigNumber SavedCoins() const { return Saved(NativeDataManager::Instance().CurrentUserMoney()); }
  BigNumber SavedTotal() const { return Saved(NativeDataManager::Instance().TotalUserMoney()); }
  // 1000 coins, then two gains of 10 half a second apart: the first is
  // written, the second held back.
  void HoldBackAGain() {
    // Has to come before the first Money() call, which loads it. Afterwards the balance is 1,020
    // in memory while the save still holds 1,010.
    SaveCoins(1000.0);
    SetGameTime(5.0);
    Money().AddUserMoney(BigNumber(10.0, 0), false);
    SetGameTime(5.2);
    Money().AddUserMoney(BigNumber(10.0, 0), false);
  }
  // Writes both the balance and the lifetime total, so the board counts as an existing one and
  // gets no starting coins.
  void SaveCoins(double coins) {
    NativeDataManager::Instance().SetCurrentUserMoney(engine::JsonText::Write(BigNumber(coins, 0).ToJson()));
    NativeDataManager::Instance().SetTotalUserMoney(engine::JsonText::Write(BigNumber(coins, 0).ToJson()));
  }
};

TEST_F(MoneyManagerTest, ANewBoardStartsWithTwentyThousandCoins) {
  MoneyManager& money = Money();

  EXPECT_DOUBLE_EQ(money.CurrentUserMoney().number, 20000.0);
  EXPECT_DOUBLE_EQ(money.TotalUserMoney().number, 20000.0);
  EXPECT_DOUBLE_EQ(SavedCoins().number, 20000.0);
  // The lifetime total is saved as 0 at once and with the coins at its next change.
  EXPECT_DOUBLE_EQ(SavedTotal().number, 0.0);
  // Setting up a new board announces the lifetime total only; the starting coins send no
  // CMD_MONEY_CHANGED.
  EXPECT_THAT(journal, ElementsAre("CMD_TOTAL_MONEY_CHANGED"));
}

TEST_F(MoneyManagerTest, ASavedBoardKeepsItsCoins) {
  SaveCoins(1234.0);

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 1234.0);
  EXPECT_DOUBLE_EQ(Money().TotalUserMoney().number, 1234.0);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(MoneyManagerTest, EachBoardHasItsOwnCoins) {
  // The save keys depend on the scene at the time of the call, so these coins go to the board the
  // test starts on. The war board finds none of its own and starts with 20,000, which must not
  // overwrite the 500.
  SaveCoins(500.0);
  EnterScene("WarEventScene");

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 20000.0);
  EnterScene("MainScene");
  EXPECT_DOUBLE_EQ(SavedCoins().number, 500.0);
}

TEST_F(MoneyManagerTest, SpendingTheWholeBalanceLeavesZero) {
  SaveCoins(5000.0);
  int bought = 0;
  auto token = GameStateManager::Instance().OnPurchasedPlaneAction.Add([&] { ++bought; });

  // A price equal to the balance is accepted. The reason "BuyPlane" raises the purchase action,
  // and the last argument asks for the animation notice as well.
  Money().MinusUserMoney(BigNumber(5000.0, 0), "BuyPlane", true);

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 0.0);
  EXPECT_DOUBLE_EQ(SavedCoins().number, 0.0);
  // The lifetime total counts what was earned, so a spend does not lower it.
  EXPECT_DOUBLE_EQ(Money().TotalUserMoney().number, 5000.0);
  EXPECT_EQ(bought, 1);
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM"));
  // The callback refers to the local counter, so it has to be removed before the test returns.
  GameStateManager::Instance().OnPurchasedPlaneAction.Remove(token);
}

TEST_F(MoneyManagerTest, SpendingMoreThanOwnedChangesAndSendsNothing) {
  SaveCoins(5000.0);
  int bought = 0;
  auto token = GameStateManager::Instance().OnPurchasedPlaneAction.Add([&] { ++bought; });

  Money().MinusUserMoney(BigNumber(5001.0, 0), "BuyPlane", true);
  // The same 5,001 coins written as 5.001 thousands. Comparing the bare numbers would find 5.001
  // below 5,000 and let the spend through.
  Money().MinusUserMoney(BigNumber(5.001, 1), "Other", false);

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 5000.0);
  EXPECT_EQ(bought, 0);
  EXPECT_THAT(journal, IsEmpty());
  GameStateManager::Instance().OnPurchasedPlaneAction.Remove(token);
}

TEST_F(MoneyManagerTest, ASpendOfAnotherReasonRaisesNoPurchase) {
  SaveCoins(5000.0);
  int bought = 0;
  auto token = GameStateManager::Instance().OnPurchasedPlaneAction.Add([&] { ++bought; });

  // The purchase action depends on the exact reason, and without the animation flag only the plain
  // change notice is sent.
  Money().MinusUserMoney(BigNumber(100.0, 0), "BuyBooster", false);

  EXPECT_EQ(bought, 0);
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED"));
  GameStateManager::Instance().OnPurchasedPlaneAction.Remove(token);
}

TEST_F(MoneyManagerTest, ANegativeGainIsRefusedAndZeroGoesThrough) {
  SaveCoins(5000.0);
  SetGameTime(10.0);

  Money().AddUserMoney(BigNumber(-3.0, 0), true);
  EXPECT_THAT(journal, IsEmpty());

  // A gain of zero changes no amount but still sends both change notices, so only amounts below
  // zero are turned away.
  Money().AddUserMoney(BigNumber(0.0, 0), false);
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED", "CMD_TOTAL_MONEY_CHANGED"));
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 5000.0);
}

TEST_F(MoneyManagerTest, AGainAddsToTheLifetimeTotalAndWakesTheEarningsAchievement) {
  SaveCoins(5000.0);
  SetGameTime(10.0);

  Money().AddUserMoney(BigNumber(250.0, 0), true);

  // ElementsAre also checks the order: the balance notices come first, then the total, and the
  // achievement last, when the new total of 5,250 is already in place.
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM", "CMD_TOTAL_MONEY_CHANGED",
                                   "TotalEarningsChange()"));
  EXPECT_DOUBLE_EQ(Money().TotalUserMoney().number, 5250.0);
  EXPECT_DOUBLE_EQ(SavedTotal().number, 5250.0);
}

TEST_F(MoneyManagerTest, GainsAreWrittenAtMostOnceASecond) {
  SaveCoins(1000.0);
  // Loads the saved 1,000 coins before the clock moves to the first gain.
  Money();
  SetGameTime(5.0);
  Money().AddUserMoney(BigNumber(10.0, 0), false);
  EXPECT_DOUBLE_EQ(SavedCoins().number, 1010.0);

  SetGameTime(5.5);
  Money().AddUserMoney(BigNumber(10.0, 0), false);
  EXPECT_DOUBLE_EQ(SavedCoins().number, 1010.0);
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 1020.0);
  // The lifetime total is not throttled.
  EXPECT_DOUBLE_EQ(SavedTotal().number, 1020.0);

  // 1.01 s after the last write at 5.0 but only 0.51 s after the last gain, so the second is
  // counted from the write. The whole balance is written, which brings in the 10 coins held back
  // at 5.5.
  SetGameTime(6.01);
  Money().AddUserMoney(BigNumber(10.0, 0), false);
  EXPECT_DOUBLE_EQ(SavedCoins().number, 1030.0);
}

TEST_F(MoneyManagerTest, ASpendWritesAHeldBackGainToo) {
  HoldBackAGain();

  // The clock still stands at 5.2, within the throttled second, yet a spend is written at once:
  // 1,000 + 10 + 10 - 5 = 1,015.
  Money().MinusUserMoney(BigNumber(5.0, 0), "Other", false);

  EXPECT_DOUBLE_EQ(SavedCoins().number, 1015.0);
}

TEST_F(MoneyManagerTest, AHeldBackGainSurvivesTheProcessOnceThePendingCoinsAreSaved) {
  HoldBackAGain();

  // The order matters: the pending coins have to be in the save store before it is written to
  // disk, and both must happen before the process ends.
  Money().SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  ForgetBoard();

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 1020.0);
}

// Any flush of the save store (here a forced one, as the price book's saves
// make) carries the gain the one-second throttle kept in memory.
TEST_F(MoneyManagerTest, EveryFlushCarriesAHeldBackGain) {
  HoldBackAGain();

  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  ForgetBoard();

  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 1020.0);
}

TEST_F(MoneyManagerTest, AFlushWhileAnotherBoardIsOnScreenLeavesTheHeldBackGainToItsOwnBoard) {
  HoldBackAGain();

  // Money() is not called on the war board, as that would give it starting coins and fill the very
  // key checked here. The flush has to notice that the pending gain belongs to another scene's
  // keys.
  EnterScene("WarEventScene");
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), "") << "nothing lands on the war board's keys";

  // Back on its own board, the gain is still pending, and the next flush writes it to the right
  // keys.
  EnterScene("MainScene");
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  KillAndRestart();
  ForgetBoard();
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number, 1020.0);
}

TEST_F(MoneyManagerTest, TheDebugCoinSwitchGrantsTestCoinsSavedOnlyOnANewBoard) {
  if (!engine::Application::DevToolsEnabled()) GTEST_SKIP() << "developer switches need a developer build";
  DebugManager::Instance().SetIsDebug(true);
  // The switch has to be on before the first Money() call, because the test coins are granted
  // while the board loads.
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::Money_Debug_3), true);

  // A new board gets its usual 20,000 plus 100,000,000,000 test coins, and this sum is saved.
  EXPECT_DOUBLE_EQ(Value(Money().CurrentUserMoney()), 100000020000.0);
  EXPECT_DOUBLE_EQ(Value(SavedCoins()), 100000020000.0);

  // The second load finds a saved board and adds 1e24 on top in memory only, so the saved amount
  // stays as it was and repeated starts do not pile up test coins.
  ForgetBoard();
  EXPECT_DOUBLE_EQ(Value(Money().CurrentUserMoney()), 1e24 + 100000020000.0);
  EXPECT_DOUBLE_EQ(Value(SavedCoins()), 100000020000.0);
}

}  // namespace
}  // namespace board_testing
