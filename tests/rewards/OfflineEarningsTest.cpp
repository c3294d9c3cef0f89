/*
 * Plays a player's return from an absence on a simulated host: start a board, pause for some
 * seconds, then run frames until the return check has finished. The result shows in four places:
 * the coin balance, the stored leave time, the offline window and the pending-reward ledger. A
 * short absence is credited straight to the balance and a long one becomes a ledger record with a
 * window, and both use up the leave time; with no plane flying it stays. The daily counters are
 * tested apart, as they change at the return without waiting for that check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "OfflineEarningsFixture.h"
#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "foundation/debug/DebugName.h"
#include "engine/core/GameObject.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/OfflineMoneyManager.h"
#include "rewards/OfflineViewModel.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"

namespace {

using offline_testing::OfflineEarningsFixture;

class OfflineReturnTest : public OfflineEarningsFixture {};

// What a return does by the absence and the board.
struct ReturnCase {
  const char* name;
  double away;
  bool flying;
  bool window;
  bool paidAtOnce;
  bool leaveTimeKept;
};

class OfflineReturnCases : public OfflineEarningsFixture, public testing::WithParamInterface<ReturnCase> {};

TEST_P(OfflineReturnCases, PaysOrOpensTheWindowByTheAbsence) {
  const ReturnCase& c = GetParam();
  StartOnBoard(c.flying);
  host.PauseFor(c.away);
  // Stops just short of the check, so that the loop below can catch the one frame in which it
  // ends.
  host.RunFor(1.4);
  EXPECT_FALSE(LeaveTime().empty()) << "nothing happens before 1.5 s";
  // The coins of the frame that ends the check.
  // The check reads the clock 1.5 s after the return, after the boxes of
  // the absence have dropped (which raise the income).
  double paid = 0.0;
  double expected = 0.0;
  // Twelve frames are the limit. With no plane flying the leave time is not emptied, so the loop
  // runs out and both amounts stay 0.
  for (int frame = 0; frame < 12 && !LeaveTime().empty(); ++frame) {
    const double before = CoinsNow();
    host.Step();
    if (LeaveTime().empty()) {
      paid = CoinsNow() - before;
      // Whole seconds: 67 s away plus 1.5 s of waiting is 68.5, paid as 68.
      expected = OfflineCoins(static_cast<std::int64_t>(c.away) + 1);
    }
  }
  host.RunFor(0.7);

  EXPECT_EQ(OfflineWindowShown(), c.window);
  EXPECT_EQ(!LeaveTime().empty(), c.leaveTimeKept);
  if (c.paidAtOnce) {
    EXPECT_NEAR(paid, expected, expected * 1e-6);
  } else {
    // Where a window opens, the coins wait in its record and the balance does not move in that
    // frame.
    EXPECT_EQ(paid, 0.0);
  }
  EXPECT_EQ(PendingRewardLedger::Instance().Records().size(), c.window ? 1u : 0u);
}

// 67 and 70 lie on either side of the limit between silent payment and window. 600 s would be long
// enough for the window, so the last case shows that a plane must be flying.
INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineReturnCases,
    testing::Values(ReturnCase{"Short", 67, true, false, true, false},
                    ReturnCase{"AtTheThreshold", 70, true, true, false, false},
                    ReturnCase{"Long", 3 * 3600, true, true, false, false},
                    ReturnCase{"NoPlaneFlying", 600, false, false, false, true}),
    [](const testing::TestParamInfo<ReturnCase>& param) { return std::string(param.param.name); });

TEST_F(OfflineReturnTest, TheWindowOpensTwoSecondsAfterTheReturn) {
  StartOnBoard();
  host.PauseFor(300);
  host.RunFor(1.9);
  EXPECT_FALSE(OfflineWindowShown());
  host.RunFor(0.3);
  ASSERT_TRUE(OfflineWindowShown());
  ASSERT_NE(View(), nullptr);
  EXPECT_NEAR(View()->TimeInterval(), 301, 1) << "measured when the check reads the clock";
  EXPECT_EQ(View()->Times(), 2.0);
}

TEST_F(OfflineReturnTest, TheLastSessionsAbsenceOpensTheWindowAtTheStart) {
  StartOnBoard(true, 3600);
  host.RunFor(2.5);
  ASSERT_TRUE(OfflineWindowShown());
  EXPECT_NEAR(View()->TimeInterval(), 3600, 30);
}

TEST_F(OfflineReturnTest, APauseBeforeTheFirstCheckKeepsTheLastSessionsLeaveTime) {
  // The window of the desktop build is hidden and shown while it opens: that
  // pause comes before the return check has measured the last absence.
  SeedBoard(true, 3600);
  Boot();
  host.Step(3);
  host.Pause();
  host.Resume();
  for (int frame = 0; frame < 600 && !OfflineWindowShown(); ++frame) host.Step();
  ASSERT_TRUE(OfflineWindowShown());
  // If the pause had replaced the leave time, this would be a few seconds instead of about 3600.
  EXPECT_GT(View()->TimeInterval(), 3000);
}

TEST_F(OfflineReturnTest, AClockMovedBackDropsTheLeaveTime) {
  StartOnBoard();
  NativeDataManager::Instance().SetUserLeaveGameTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds() + 600));
  const double before = CoinsNow();
  host.Pause();
  host.Resume();
  host.RunFor(2.5);
  EXPECT_TRUE(LeaveTime().empty());
  EXPECT_FALSE(OfflineWindowShown());
  EXPECT_LT(CoinsNow() - before, 1.0 + OfflineCoins(3)) << "nothing but laps";
}

TEST_F(OfflineReturnTest, TheReturnFromAVideoIsPaidSilentlyAndConsumesTheMark) {
  StartOnBoard();
  GameStateManager::Instance().IsInAd = true;
  AwayFor(600);
  EXPECT_FALSE(OfflineWindowShown());
  EXPECT_TRUE(LeaveTime().empty());
  EXPECT_FALSE(GameStateManager::Instance().IsInAd);

  AwayFor(600);
  EXPECT_TRUE(OfflineWindowShown()) << "the next absence is a real one";
}

TEST_F(OfflineReturnTest, AVideoMarkIsConsumedAlsoWhenNoPlaneFlies) {
  StartOnBoard(false);
  GameStateManager::Instance().IsInAd = true;
  AwayFor(600);
  // A mark left standing here would silence the next real absence.
  EXPECT_FALSE(GameStateManager::Instance().IsInAd);
  EXPECT_FALSE(LeaveTime().empty());
}

TEST_F(OfflineReturnTest, BeforeTheOpeningTutorialEndsNothingIsPaidAndTheLeaveTimeStays) {
  StartOnBoard();
  GuideManager_S::Instance().SetHadShowInitGuideView(false);
  GameStateManager::Instance().IsInAd = true;
  const double before = CoinsNow();
  AwayFor(600);
  EXPECT_FALSE(OfflineWindowShown());
  EXPECT_FALSE(LeaveTime().empty());
  EXPECT_FALSE(GameStateManager::Instance().IsInAd) << "the return consumes a video's mark all the same";
  EXPECT_LT(CoinsNow() - before, OfflineCoins(60)) << "laps only";
  // Sets the shared flag back; the checks above are EXPECTs, so a failure still reaches this line.
  GuideManager_S::Instance().SetHadShowInitGuideView(true);
}

TEST_F(OfflineReturnTest, ATriggerDuringACheckIsDropped) {
  StartOnBoard();
  host.PauseFor(30);
  host.RunFor(0.5);
  auto* manager = engine::GameObject::FindObjectOfType<OfflineMoneyManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsInCheckOfflineState());
  // A second return inside the first one's wait starts no check of its own:
  // the running one measures from the latest leave time, once.
  host.PauseFor(100);
  host.RunFor(2.5);
  EXPECT_FALSE(manager->IsInCheckOfflineState());
  ASSERT_TRUE(OfflineWindowShown());
  // 100 s plus the 1.5 s wait. Adding the first absence would give about 132.
  EXPECT_NEAR(View()->TimeInterval(), 101, 1);
  EXPECT_EQ(PendingRewardLedger::Instance().Records().size(), 1u);
}

TEST_F(OfflineReturnTest, ADestroyedManagerAbandonsItsWaitAndKeepsTheLeaveTime) {
  StartOnBoard();
  host.PauseFor(300);
  host.RunFor(0.5);
  auto* manager = engine::GameObject::FindObjectOfType<OfflineMoneyManager>();
  ASSERT_NE(manager, nullptr);
  // Destroyed 0.5 s into the wait, so the check does not get to read the clock or use up the leave
  // time.
  engine::Destroy(manager->gameObject());
  host.RunFor(2.5);
  EXPECT_FALSE(OfflineWindowShown());
  EXPECT_FALSE(LeaveTime().empty());
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(OfflineReturnTest, TheDebugSwitchOpensTheWindowForAnyAbsence) {
#if GAME_DEV_TOOLS
  StartOnBoard(false);
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::Offline_Debug_1), true);
  // Ten seconds and no flying plane would both rule out a window without the switch.
  host.PauseFor(10);
  // 1.2 s is before the ordinary check at 1.5 s, so the switch also shortens the wait.
  host.RunFor(1.2);
  EXPECT_TRUE(OfflineWindowShown());
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::Offline_Debug_1), false);
  DebugManager::Instance().SetIsDebug(false);
#else
  GTEST_SKIP() << "developer tools only";
#endif
}

TEST_F(OfflineReturnTest, TheVideoMultipleIsTheBandsHoldingTheWholeAbsence) {
  StartOnBoard();
  // The shipped bands: 2 below 4 h, 3 from 4 h, 4 from 12 h, 5 from 48 h to
  // 720 h; 2 beyond the last row and below the first.
  const std::pair<std::int64_t, double> cases[] = {
      {0, 2.0},         {3599, 2.0},          {3600, 2.0},       {4 * 3600 - 1, 2.0}, {4 * 3600, 3.0},
      {12 * 3600, 4.0}, {48 * 3600 - 1, 4.0}, {48 * 3600, 5.0},  {720 * 3600, 2.0},   {-10, 2.0}};
  for (const auto& [interval, multiple] : cases) {
    EXPECT_EQ(OfflineMoneyManager::GetTimes(interval), multiple) << interval << " s";
  }
}

// Daily counters and launch milestones.
class OfflineLaunchCountTest : public OfflineEarningsFixture {};

TEST_F(OfflineLaunchCountTest, ANewUtcDayResetsTheCountersBeforeTheReturnIsCounted) {
  StartOnBoard();
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetUserActivityAppTimes(7);
  common.SetUserWatchVideoTimes(3);
  // Fifteen minutes before midnight, back fifteen minutes after it.
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  // Seconds left in the UTC day: at 23:00 the remainder is 82800, leaving 3600, and a pause of
  // 2700 s ends at 23:45.
  const std::int64_t toMidnight = 86400 - now % 86400;
  host.PauseFor(static_cast<double>(toMidnight - 900));
  host.RunFor(2.5);
  // Set again because the first return, still on the old day, was counted as well.
  common.SetUserActivityAppTimes(7);
  host.PauseFor(1800);
  // Reset to 0 first, then counted. The other order would end at 0.
  EXPECT_EQ(common.UserActivityAppTimes(), 1);
  EXPECT_EQ(common.UserWatchVideoTimes(), 0);
}

TEST_F(OfflineLaunchCountTest, TheSameDayKeepsCounting) {
  StartOnBoard();
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetUserActivityAppTimes(3);
  common.SetUserWatchVideoTimes(2);
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  if (86400 - now % 86400 < 120) GTEST_SKIP() << "too close to midnight";
  host.PauseFor(10);
  EXPECT_EQ(common.UserActivityAppTimes(), 4);
  EXPECT_EQ(common.UserWatchVideoTimes(), 2);
}

}  // namespace
