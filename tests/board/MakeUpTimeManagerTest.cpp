/*
 * Checks the speed-up timer: how grants add time, how the countdown ends it, how it comes back
 * from the save, and how its three milestones are reached, reset each UTC day and paid out. The
 * tests act through Timer() and compare its model, the JSON it saved and the notices in the
 * journal. The first Timer() call loads the save, so a test that needs a saved state writes it
 * before that call, and RestartTimer() makes the load happen again. ClearJournal() comes just
 * before the step under test, so that notices from the setup do not mix with its own.
 */
#include "board/MakeUpTimeManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>

#include "EconomyFixture.h"
#include "board/RewardMoneyModel.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/NativeDataManager.h"
#include "rewards/ObtainModel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

// 2023-11-14 22:13:20 UTC; the next UTC midnight is 6,400 s later.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kToMidnight = 6'400;

class MakeUpTimeManagerTest : public EconomyFixture {
 protected:
  // Picks the timer's notices out of the shared journal in the order they were sent, since other
  // managers write there too. rfind with position 0 is a starts-with test, so
  // CMD_SPEED_MULTIFY_CHANGED is kept along with the CMD_SPEED_UP ones.
  std::vector<std::string> TimerNotices() const {
    std::vector<std::string> notices;
    for (const std::string& entry : journal) {
      if (entry.rfind("CMD_SPEED", 0) == 0 || entry == "CMD_PROFIT_PERSEC_CHANGED") notices.push_back(entry);
    }
    return notices;
  }

  // Reached/taken flags of the three milestones as "RT", "R-", "--".
  std::vector<std::string> Milestones() {
    std::vector<std::string> flags;
    for (const SpeedUpRewardModel& milestone : Timer().SpeedUpRewardList()) {
      flags.push_back(std::string(milestone.ReachReward ? "R" : "-") + (milestone.GetReward ? "T" : "-"));
    }
    return flags;
  }

  // Returns the raw saved text, not a parsed model, so the comparisons also fix the order of the
  // keys and the number format.
  static std::string SavedTimer() { return NativeDataManager::Instance().SpeedUpModel(); }
  static std::string SavedMilestones() { return NativeDataManager::Instance().SpeedUpRewardList(); }

  // One grant is worth 150 s, and the time left is capped at 1,800 s, so twelve grants fill an
  // empty timer.
  void Grant(int times) {
    for (int i = 0; i < times; ++i) Timer().AddSpeedUpTime();
  }
};

TEST_F(MakeUpTimeManagerTest, FirstGrantStartsTheTimerWithoutReachingAMilestone) {
  // Builds the timer first, so that whatever its load sends is cleared with the journal and only
  // the grant's notices remain.
  Timer();
  ClearJournal();

  Timer().AddSpeedUpTime();

  // The start, profit and multiplier notices belong to the change from stopped to running. A grant
  // to a running timer leaves them out, as the next test shows.
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_SPEED_UP_START", "CMD_PROFIT_PERSEC_CHANGED",
                                          "CMD_SPEED_MULTIFY_CHANGED", "CMD_SPEED_UP_TIME_CHANGED"));
  EXPECT_TRUE(Timer().IsSpeedUp());
  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 150);
  EXPECT_EQ(Timer().SpeedUpModel().StartTime, kNow);
  EXPECT_THAT(Milestones(), ElementsAre("--", "--", "--"));
  EXPECT_EQ(SavedTimer(), R"({"LeftTime":150,"StartTime":1700000000,"SpeedUpTime":150})");
}

// 150 s is too little for the first milestone and 300 s is enough. The timer already runs, so the
// second grant sends the reach notice and the time change but no new start.
TEST_F(MakeUpTimeManagerTest, SecondGrantReachesTheFirstMilestoneOnce) {
  Grant(1);
  ClearJournal();

  Grant(1);

  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 300);
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_SPEED_UP_REACH_REWARD", "CMD_SPEED_UP_TIME_CHANGED"));
  EXPECT_THAT(Milestones(), ElementsAre("R-", "--", "--"));
  EXPECT_EQ(SavedMilestones(),
            R"([{"RewardLevel":1,"ReachReward":true,"GetReward":false},)"
            R"({"RewardLevel":2,"ReachReward":false,"GetReward":false},)"
            R"({"RewardLevel":3,"ReachReward":false,"GetReward":false}])");
}

TEST_F(MakeUpTimeManagerTest, AGrantIsCappedAtThirtyMinutesLeft) {
  // The saved LeftTime of 0 is not what counts: the load works it out from the other two fields.
  // The start lies 50 s before kNow, so 1,800 - 50 = 1,750 s are left.
  NativeDataManager::Instance().SetSpeedUpModel(R"({"LeftTime":0,"StartTime":1699999950,"SpeedUpTime":1800})");
  ASSERT_EQ(Timer().SpeedUpModel().LeftTime(), 1750);
  ClearJournal();

  Grant(1);

  // 1,750 + 150 would be 1,900, so the cap cuts it to 1,800. The grant also starts a new stretch:
  // StartTime moves to now and SpeedUpTime becomes the whole time left.
  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 1800);
  EXPECT_EQ(Timer().SpeedUpModel().SpeedUpTime, 1800);
  EXPECT_EQ(Timer().SpeedUpModel().StartTime, kNow);
}

TEST_F(MakeUpTimeManagerTest, AStartWithTimeLeftReachesTheMilestonesItCovers) {
  // The start lies 1,000 s before kNow, which leaves 2,000 - 1,000 = 1,000 s. That covers the
  // first two milestones but not the third, and the load sends one reach notice for each of them.
  NativeDataManager::Instance().SetSpeedUpModel(R"({"LeftTime":0,"StartTime":1699999000,"SpeedUpTime":2000})");

  Timer();

  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 1000);
  EXPECT_THAT(Milestones(), ElementsAre("R-", "R-", "--"));
  EXPECT_THAT(Entries("CMD_SPEED_UP_REACH_REWARD"), ElementsAre("CMD_SPEED_UP_REACH_REWARD", "CMD_SPEED_UP_REACH_REWARD"));
}

TEST_F(MakeUpTimeManagerTest, AGrantOnTopOfLittleTimeLeftCountsFromTheLastCountdownStep) {
  Grant(10);  // 1,500 s: every milestone reached
  ClearJournal();
  AdvanceClock(60);

  // No countdown step ran since the last grant, so 1,500 s still count as left.
  Grant(1);

  // 1,500 + 150 = 1,650, counted from the new start 60 s later. Had the grant worked out the time
  // left afresh, it would be 1,440 + 150 = 1,590.
  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 1650);
  EXPECT_EQ(Timer().SpeedUpModel().StartTime, kNow + 60);
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_SPEED_UP_TIME_CHANGED"));
}

TEST_F(MakeUpTimeManagerTest, CountdownSavesEveryFrameAndStopsAtZero) {
  Grant(1);
  ClearJournal();

  // After 149 of 150 s the step saves LeftTime 1 but leaves StartTime and SpeedUpTime alone,
  // because the time left is worked out from them.
  AdvanceClock(149);
  Timer().UpdateSpeedUpTime();
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_SPEED_UP_TIME_CHANGED"));
  EXPECT_EQ(SavedTimer(), R"({"LeftTime":1,"StartTime":1700000000,"SpeedUpTime":150})");

  ClearJournal();
  AdvanceClock(1);
  Timer().UpdateSpeedUpTime();
  // Reaching zero mirrors the start: stop, profit and multiplier notices, then the time change.
  // All three saved fields go back to 0.
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_SPEED_UP_STOP", "CMD_PROFIT_PERSEC_CHANGED",
                                          "CMD_SPEED_MULTIFY_CHANGED", "CMD_SPEED_UP_TIME_CHANGED"));
  EXPECT_FALSE(Timer().IsSpeedUp());
  EXPECT_EQ(SavedTimer(), R"({"LeftTime":0,"StartTime":0,"SpeedUpTime":0})");

  // A step on a stopped timer must stay silent, or the stop would be announced again on every
  // frame.
  ClearJournal();
  AdvanceClock(1);
  Timer().UpdateSpeedUpTime();
  EXPECT_THAT(TimerNotices(), IsEmpty());
}

TEST_F(MakeUpTimeManagerTest, TheTimerKeepsRunningWhileTheGameIsClosed) {
  Grant(4);
  AdvanceClock(200);
  ClearJournal();

  RestartTimer();

  // Four grants give 600 s, of which 200 passed while closed. The restored timer announces the
  // changed profit and time but no start, as the speed-up was already running.
  EXPECT_TRUE(Timer().IsSpeedUp());
  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 400);
  EXPECT_THAT(TimerNotices(), ElementsAre("CMD_PROFIT_PERSEC_CHANGED", "CMD_SPEED_UP_TIME_CHANGED"));
}

TEST_F(MakeUpTimeManagerTest, ATimerThatRanOutWhileClosedIsClearedSilently) {
  Grant(2);
  // Two grants last 300 s, so the timer ended one second before the restart. Unlike the countdown
  // reaching zero, the load sends no stop notice, but it does save the cleared timer.
  AdvanceClock(301);
  ClearJournal();

  RestartTimer();

  EXPECT_FALSE(Timer().IsSpeedUp());
  EXPECT_THAT(TimerNotices(), IsEmpty());
  EXPECT_EQ(SavedTimer(), R"({"LeftTime":0,"StartTime":0,"SpeedUpTime":0})");
}

TEST_F(MakeUpTimeManagerTest, TimesPastTheYear2038StayExact) {
  // Larger than 2,147,483,647, the highest signed 32-bit value, so a narrower type anywhere
  // between clock and save would spoil the saved StartTime or the 50 s left.
  const std::int64_t after2038 = 4'102'444'800;  // 2100-01-01
  SetNow(after2038);
  Grant(1);
  AdvanceClock(100);

  RestartTimer();

  EXPECT_TRUE(Timer().IsSpeedUp());
  EXPECT_EQ(Timer().SpeedUpModel().LeftTime(), 50);
  EXPECT_EQ(SavedTimer(), R"({"LeftTime":50,"StartTime":4102444800,"SpeedUpTime":150})");
}

// The milestones reached (and taken) stay for the rest of the UTC day and are
// cleared at the first start of a later day.
TEST_F(MakeUpTimeManagerTest, MilestonesResetAtTheFirstStartOfALaterUtcDay) {
  Grant(2);
  ASSERT_THAT(Milestones(), ElementsAre("R-", "--", "--"));
  EXPECT_EQ(NativeDataManager::Instance().LastRewardSpeedUpTime(), std::to_string(kNow));

  // One second before midnight is still the same UTC day, so the flags stay. The 300 s timer has
  // long run out by then, which shows that they do not depend on time being left.
  AdvanceClock(kToMidnight - 1);
  RestartTimer();
  EXPECT_THAT(Milestones(), ElementsAre("R-", "--", "--"));

  // Midnight itself already counts as the later day. The reset also saves the moment it happened
  // as the new reference for the next one.
  AdvanceClock(1);
  RestartTimer();
  EXPECT_THAT(Milestones(), ElementsAre("--", "--", "--"));
  EXPECT_EQ(SavedMilestones(),
            R"([{"RewardLevel":1,"ReachReward":false,"GetReward":false},)"
            R"({"RewardLevel":2,"ReachReward":false,"GetReward":false},)"
            R"({"RewardLevel":3,"ReachReward":false,"GetReward":false}])");
  EXPECT_EQ(NativeDataManager::Instance().LastRewardSpeedUpTime(), std::to_string(kNow + kToMidnight));
}

TEST_F(MakeUpTimeManagerTest, AStartWithEnoughTimeLeftReachesMilestonesAgainAfterTheReset) {
  Grant(7);  // 1,050 s
  // The timer must have run out before the restart: time left over midnight could reach milestones
  // again during the load and hide the reset.
  AdvanceClock(kToMidnight + 1);  // past the timer's end

  RestartTimer();
  EXPECT_THAT(Milestones(), ElementsAre("--", "--", "--"));

  Grant(7);
  EXPECT_THAT(Milestones(), ElementsAre("R-", "R-", "--"));
}

// Adds a reward table and a board whose highest plane is level 2. Each row holds a plane level,
// then the reward ids and the coins of the three milestones in order. The table and the planes are
// written before EnterBoard().
class MakeUpTimeRewardTest : public MakeUpTimeManagerTest {
 protected:
  MakeUpTimeRewardTest() {
    WriteSpeedUpRewards({{1, {11, 12, 13}, {100, 200, 300}},
                         {2, {21, 22, 23}, {1000, 2000, 3000}},
                         {3, {31, 32, 33}, {10000, 20000, 30000}}});
    SavePlanes({{2, 0}});
    EnterBoard();
  }
};

// The level is a plain int so that a case can also ask for values beyond the three milestones.
struct RewardCase {
  int level;
  int rewardId;
  double coins;
};

// Uses WithParamInterface because the base fixture already derives from testing::Test;
// TestWithParam would bring in a second one.
class MakeUpTimeRewardCoinsTest : public MakeUpTimeRewardTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(MakeUpTimeRewardCoinsTest, CoinsComeFromTheRowOfTheBoardsHighestPlaneLevel) {
  const RewardCase& expected = GetParam();

  const BigNumber& coins = Timer().GetCurRewardMoney(static_cast<SpeedUpRewardLevel>(expected.level));

  EXPECT_EQ(coins.number, expected.coins);
  EXPECT_EQ(Timer().CurrentRewardID(), expected.rewardId);
}

// All cases read row 2, where the milestone picks the column: milestone 3 gives id 23 and 3,000
// coins. Levels 0 and 4 name no milestone and fall back to the first column, id 21 and 1,000
// coins.
INSTANTIATE_TEST_SUITE_P(Milestones, MakeUpTimeRewardCoinsTest,
                         testing::Values(RewardCase{1, 21, 1000}, RewardCase{2, 22, 2000}, RewardCase{3, 23, 3000},
                                         RewardCase{0, 21, 1000}, RewardCase{4, 21, 1000}));

TEST_F(MakeUpTimeRewardTest, TakingAMilestoneOpensTheRewardWindowWithItsCoins) {
  Grant(2);

  Timer().GetReward(SpeedUpRewardLevel::RewardLevel_1);

  EXPECT_THAT(Milestones(), ElementsAre("RT", "--", "--"));
  // Position 1 is right after the opening bracket, so the taken milestone must be the first entry
  // of the saved list.
  EXPECT_EQ(SavedMilestones().find(R"({"RewardLevel":1,"ReachReward":true,"GetReward":true})"), 1u);
  EXPECT_THAT(Entries("ShowWindow"), ElementsAre("ShowWindow(54)"));
  const auto* obtain = dynamic_cast<const ObtainModel*>(neighbours->lastWindowContext.get());
  ASSERT_NE(obtain, nullptr);
  EXPECT_EQ(obtain->_ObtainStr, "obtain_money");
  // any_cast needs the exact stored type, here the shared_ptr itself, and throws if the attachment
  // is anything else.
  const auto reward = std::any_cast<std::shared_ptr<RewardMoneyModel>>(obtain->_Attach);
  EXPECT_EQ(reward->rewardSource, "reward_speed_up");
  EXPECT_EQ(reward->rewardCount.number, 1000);
  EXPECT_THAT(Entries("LogEventByScene"), ElementsAre("LogEventByScene(get_speedup_coins,action,21)"));
  EXPECT_THAT(Entries("TrackSpeedUpGetRewardCoins"), ElementsAre("TrackSpeedUpGetRewardCoins(21)"));
  EXPECT_EQ(Money().CurrentUserMoney().number, 20000) << "the coins arrive when claimed in the window";
}

TEST_F(MakeUpTimeRewardTest, APlaneLevelWithoutARewardRowIsAConfigurationError) {
  // The table has rows for plane levels 1 to 3 only, so level 4 finds none. The lookup throws
  // instead of falling back, unlike an unknown milestone.
  Inventory().SetPlaneLevel(4);

  EXPECT_THROW(Timer().GetCurRewardMoney(SpeedUpRewardLevel::RewardLevel_1), std::out_of_range);
}

// JSON of the wrong shape is damage as well: the timer starts fresh and
// the player is told, instead of a board that cannot be built.
TEST_F(MakeUpTimeManagerTest, ASaveOfTheWrongShapeIsReportedAndStartsAFreshTimer) {
  NativeDataManager::Instance().SetSpeedUpModel("{\"StartTime\":\"soon\"}");
  // The capture has to exist before the first Timer() call, because that call reads the save and
  // reports the damage.
  engine::LogCapture log;

  EXPECT_NO_THROW(Timer());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'new_speed_up_model' is unreadable"));
  EXPECT_NE(SavedTimer(), "{\"StartTime\":\"soon\"}") << "the fresh timer replaces it";
}

// Text that is no JSON at all is a damaged save value: the timer starts
// fresh (the player is told) and its first save replaces the entry.
TEST_F(MakeUpTimeManagerTest, ASaveThatIsNoJsonStartsAFreshTimer) {
  NativeDataManager::Instance().SetSpeedUpModel("{\"StartTime\":");
  engine::LogCapture log;

  EXPECT_NO_THROW(Timer());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "new_speed_up_model"));
}

}  // namespace
}  // namespace board_testing
