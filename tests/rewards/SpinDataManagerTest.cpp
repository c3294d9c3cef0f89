/*
 * Runs the booted game to check how the spin wheel's data side draws sectors, refills and counts
 * down free spins, and queues and pays wins. Tests that need a known draw or an own queue build a
 * SpinDataManager themselves, and the others use the one InstanceManager holds; both kinds write
 * the same NativeDataManager save. Start has to run first in a test, because it boots the game and
 * installs the handlers that fill cutScenes and freeSpinNotices. The second half writes a drawn
 * win into PendingRewardLedger through SpinRewardRecord and checks that settling it turns it into
 * a payment, a queued win or a reward window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/CutScenesModel.h"
#include "rewards/SpinDataManager.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/SpinDataModelJson.h"
#include "rewards/SpinRewardRecord.h"
#include "RewardBalances.h"
#include "rewards/ObtainModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// In seconds. The fake clock starts exactly on a UTC midnight, so kNewYear + kDay is the next one.
constexpr std::int64_t kDay = 86400;
// 2026-01-01 00:00 UTC, the fake clock's start.
constexpr std::int64_t kNewYear = 1767225600;

// A weight of 0 keeps the sector out of the draw that uses it. isRewardFromAd is left at its
// default; a test that needs it sets it on its own copy.
SpinDataModel Sector(int id, int rewardType, int rewardNum, int normal, int special) {
  SpinDataModel sector;
  sector.id = id;
  sector.reward_type = rewardType;
  sector.reward_num = rewardNum;
  sector.weight_normal = normal;
  sector.weight_special = special;
  return sector;
}

// Sector 1 is the only one drawn by the normal weights, sector 6 the only
// one by the special weights.
std::vector<SpinDataModel> SplitWheel() {
  // A sector's index is its id minus one, so wheel[3] in the tests is sector 4. By reward type, 1
  // is a time warp, 2 gold boxes, 3 a speed-up, 4 a profit bonus and 5 diamonds.
  return {Sector(1, 1, 4, 1, 0), Sector(2, 2, 4, 0, 0), Sector(3, 5, 10, 0, 0),
          Sector(4, 4, 2, 0, 0), Sector(5, 1, 24, 0, 0), Sector(6, 3, 150, 0, 1)};
}

// The real game on a new install; the cut scenes asked for are kept in order.
class SpinDataManagerTest : public MainScreenFixture {
 protected:
  void Start() {
    StartGame();
    UserDataManager& planes = *InstanceManager::Instance().UserDataManager();
    if (planes.MaxPlaneLevel() < 9) planes.SetPlaneLevel(9);
    // The handler notes the State of the model that comes with each request. A request with
    // another context, or none, is kept as -1, so it shows up as a wrong entry in the comparison.
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_CutScenesView, [this](const GameUIUtils::ContextData& data) {
      auto* model = dynamic_cast<CutScenesModel*>(data.get());
      cutScenes.push_back(model != nullptr ? static_cast<int>(model->State) : -1);
    });
    // Using up free spins may send this notice too, so a test that counts notices sets
    // freeSpinNotices back to 0 right before the part it checks.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_FREE_SPIN_TIMES_CHANGED,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++freeSpinNotices; }));
  }
  // Takes seconds while the clock takes milliseconds. The extra frame lets the game run once on
  // the new time before the test goes on.
  void SetNow(std::int64_t utcSeconds) {
    clock->SetUtcMillis(utcSeconds * 1000);
    host.Step();
  }
  static std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }
  static SpinDataManager& Spin() { return *InstanceManager::Instance().SpinDataManager(); }
  static const FreeBonusSaveModel& Running() { return GameStateManager::Instance().CurrentFreeBonus(); }

  std::vector<int> cutScenes;
  int freeSpinNotices = 0;
};

// Each draw has one sector with a weight above 0, so the random choice has one outcome and needs
// no seed. The count is set by hand here, where the window would raise it for a paid spin.
TEST_F(SpinDataManagerTest, TenDiamondSpinsUseTheNormalWeightsAndTheEleventhTheSpecialOnesThenTheCountStartsOver) {
  Start();
  SpinDataManager spin(SplitWheel());
  for (int diamondSpins = 1; diamondSpins <= 10; ++diamondSpins) {
    spin.SetTotalSpinFrequency(diamondSpins);
    const SpinDataModel won = spin.CurrentSpinModel();
    EXPECT_EQ(won.id, 1) << diamondSpins;
    spin.GetSpinReward(won);
    // Taking the win of spins 1 to 10 leaves the count alone. If it were cleared here, the
    // eleventh spin would never be reached.
    EXPECT_EQ(spin.TotalSpinFrequency(), diamondSpins);
  }
  spin.SetTotalSpinFrequency(11);
  const SpinDataModel special = spin.CurrentSpinModel();
  EXPECT_EQ(special.id, 6);
  spin.GetSpinReward(special);
  // The special spin's win is what clears the count, in the object and in the save, so the next
  // ten spins are normal again.
  EXPECT_EQ(spin.TotalSpinFrequency(), 0);
  EXPECT_EQ(NativeDataManager::Instance().SpinFrequency(), 0);
}

TEST_F(SpinDataManagerTest, TheFreeSpinsRefillOnlyWhenReadOnALaterUtcDay) {
  Start();
  // 23:59:50 UTC, ten seconds before the day changes.
  SetNow(kNewYear + 23 * 3600 + 3590);
  Spin().UpdateNormalTimes(true);
  Spin().UpdateNormalTimes(true);
  Spin().UpdateNormalTimes(true);
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 0);
  // Drops the notices of the three spins just used, so the checks below see the refill's alone.
  freeSpinNotices = 0;

  Spin().UpdateLastShowTime();
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 0) << "same day";
  // Fifteen seconds after the spins were used, so the refill depends on the UTC date having
  // changed and not on 24 hours having passed.
  SetNow(kNewYear + kDay + 5);
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 0) << "nothing refills by itself";
  EXPECT_EQ(freeSpinNotices, 0);

  // This call compares the days and refills. Moving the clock alone changed neither the count nor
  // the number of notices.
  Spin().UpdateLastShowTime();
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 3);
  EXPECT_EQ(NativeDataManager::Instance().TodayFreeSpinTimes(), 3);
  // The time of the refill is saved as decimal text in seconds, here 1767312005.
  EXPECT_EQ(NativeDataManager::Instance().LastFreeSpinRewardTime(), std::to_string(kNewYear + kDay + 5));
  EXPECT_EQ(freeSpinNotices, 1);
}

TEST_F(SpinDataManagerTest, TheCountdownRunsToTheNextUtcMidnightOnlyWithoutFreeSpins) {
  Start();
  SetNow(kNewYear + 7 * 3600);
  // With free spins left the countdown is 0 whatever the hour is.
  EXPECT_EQ(Spin().CountDown(), 0);
  for (int i = 0; i < 3; ++i) Spin().UpdateNormalTimes(true);
  // 7 h 15 min 2 s before midnight.
  SetNow(kNewYear + kDay - (7 * 3600 + 15 * 60 + 2));
  // 25200 + 900 + 2 = 26102 seconds; both readers have to give the same number.
  EXPECT_EQ(Spin().CountDown(), 7 * 3600 + 15 * 60 + 2);
  EXPECT_EQ(Spin().RemainCooldownTime(), 7 * 3600 + 15 * 60 + 2);
  // Read on the next day it refills first and no longer counts.
  SetNow(kNewYear + kDay + 1);
  // Called for its side effect: the first read on the new day refills the spins, which the next
  // two checks then see.
  Spin().CountDown();
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 3);
  EXPECT_EQ(Spin().CountDown(), 0);
}

TEST_F(SpinDataManagerTest, OnlySpeedUpsProfitsAndGoldBoxesAreQueuedNewestFirstAndSaved) {
  Start();
  SpinDataManager spin(SplitWheel());
  const std::vector<SpinDataModel> wheel = SplitWheel();
  // In order: time warp, gold boxes, diamonds, profit, speed-up. The time warp and the diamonds
  // stay out of the queue, and each of the others goes in at the front, so it grows from [2] to
  // [4, 2] to [6, 4, 2].
  for (int index : {0, 1, 2, 3, 5}) spin.GetSpinReward(wheel[static_cast<std::size_t>(index)]);

  // Has to stop the test on a wrong size, as the next lines index into the list.
  ASSERT_EQ(spin.PrepareSpinRewardList().size(), 3u);
  EXPECT_EQ(spin.PrepareSpinRewardList()[0].id, 6);
  EXPECT_EQ(spin.PrepareSpinRewardList()[1].id, 4);
  EXPECT_EQ(spin.PrepareSpinRewardList()[2].id, 2);
  EXPECT_EQ(NativeDataManager::Instance().SpinRewardList(), SpinDataModelJson::QueueText(spin.PrepareSpinRewardList()));
}

TEST_F(SpinDataManagerTest, TheQueuePaysAfterCloseInTheOrderWonWithOneCutScenePerKind) {
  Start();
  std::vector<SpinDataModel> wheel = SplitWheel();
  wheel[3].isRewardFromAd = true;
  // Won in this order: profit, speed-up, profit, gold box.
  for (int index : {3, 5, 3, 1}) Spin().GetSpinReward(wheel[static_cast<std::size_t>(index)]);
  // Both values are read before the pay-out: the bonus should start at this moment, and the
  // speed-up should be added to the time already left.
  const std::int64_t start = Now();
  const std::int64_t speedBefore = InstanceManager::Instance().MakeUpTimeManager()->SpeedUpModel().LeftTime();

  Spin().RewardAfterCloseActivity();

  // Four wins give three cut scenes, because the second profit win shares the first one's. The
  // queue holds the newest win first, so paying in the order won means going through it from its
  // end.
  EXPECT_EQ(cutScenes, (std::vector<int>{0, 1, 2}));
  // Two profit wins of the shipped 300 s row: the second extends the first.
  EXPECT_EQ(Running(), (FreeBonusSaveModel{start, 600, 2, 1}));
  EXPECT_EQ(InstanceManager::Instance().MakeUpTimeManager()->SpeedUpModel().LeftTime(),
            speedBefore + MakeUpTimeManager::ONCE_SPEED_UP_TIME);
  ASSERT_TRUE(GameStateManager::Instance().WaitToPresentBox());
  // The gold box sector's reward_num of 4 gives four waiting boxes.
  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox()->size(), 4u);
  EXPECT_TRUE(Spin().PrepareSpinRewardList().empty());
  EXPECT_EQ(NativeDataManager::Instance().SpinRewardList(), "");

  cutScenes.clear();
  Spin().RewardAfterCloseActivity();
  EXPECT_TRUE(cutScenes.empty()) << "an empty queue does nothing";
}

TEST_F(SpinDataManagerTest, ASavedQueueIsReadAtTheNextStartAndAnUnreadableOneReadsAsEmpty) {
  Start();
  const std::vector<SpinDataModel> wheel = SplitWheel();
  // Written straight into the save, then read by a newly built manager, which stands for the next
  // start. The order of the text is kept, so sector 4 stays in front.
  NativeDataManager::Instance().SetSpinRewardList(SpinDataModelJson::QueueText({wheel[3], wheel[1]}));
  SpinDataManager restarted;
  ASSERT_EQ(restarted.PrepareSpinRewardList().size(), 2u);
  EXPECT_EQ(restarted.PrepareSpinRewardList()[0].id, 4);

  // Well-formed JSON, but the entry lacks the other fields of a sector. That is enough for the
  // whole queue to read as empty, with an error that names the save key.
  NativeDataManager::Instance().SetSpinRewardList("[{\"id\":4}]");
  SpinDataManager damaged;
  EXPECT_TRUE(damaged.PrepareSpinRewardList().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "spin_reward_list"));
  // Reading does not overwrite the text it could not use.
  EXPECT_EQ(NativeDataManager::Instance().SpinRewardList(), "[{\"id\":4}]");
}

}  // namespace

namespace {

// ---- A win drawn but not yet settled ----

struct LeftWinCase {
  const char* name;
  // Index into SplitWheel, so one less than the sector's id.
  int sectorIndex;
  int diamondsAdded;
  // Says whether the coins grow, not by how much, since a time warp's worth depends on the income
  // of the board.
  bool coinsAdded;
  // Wins waiting in the spin queue after settling; those are paid later, when the wheel closes.
  std::size_t queued;
};

class SpinWinLeftByAKill : public SpinDataManagerTest, public testing::WithParamInterface<LeftWinCase> {};

TEST_P(SpinWinLeftByAKill, IsSettledOnceAtTheNextStartAsItsResultWouldHaveBeen) {
  const LeftWinCase& c = GetParam();
  Start();
  // A plane on the apron: a time warp pays the income of its hours.
  InstanceManager::Instance().UserDataManager()->AddGuidePlane(3);
  host.Step();
  const SpinDataModel won = SplitWheel()[static_cast<std::size_t>(c.sectorIndex)];
  // Writes the record that the wheel leaves when a sector is drawn, without opening the wheel.
  // Forgetting this run's records then makes the ledger take it for one left by an earlier run.
  SpinRewardRecord::Write(won);
  PendingRewardLedger::Instance().ForgetWrittenRecordsForTesting();
  const int diamonds = reward_testing::Diamonds();
  const double coins = reward_testing::Coins();

  // Returns how many records were settled. The second call finds none, so a win cannot be paid
  // twice.
  EXPECT_EQ(PendingRewardLedger::Instance().PayLeftBehind(), 1);
  EXPECT_EQ(PendingRewardLedger::Instance().PayLeftBehind(), 0) << "paid once";

  EXPECT_EQ(reward_testing::Diamonds(), diamonds + c.diamondsAdded);
  EXPECT_EQ(reward_testing::Coins() > coins, c.coinsAdded);
  EXPECT_EQ(Spin().PrepareSpinRewardList().size(), c.queued);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

// The time warp and the diamonds are paid at once and queue nothing. The profit and the speed-up
// change no balance yet and wait in the queue.
INSTANTIATE_TEST_SUITE_P(Cases, SpinWinLeftByAKill,
                         testing::Values(LeftWinCase{"TimeWarp", 0, 0, true, 0},
                                         LeftWinCase{"Diamonds", 2, 10, false, 0},
                                         LeftWinCase{"Profit", 3, 0, false, 1},
                                         LeftWinCase{"SpeedUp", 5, 0, false, 1}),
                         [](const testing::TestParamInfo<LeftWinCase>& param) { return std::string(param.param.name); });

TEST_F(SpinDataManagerTest, ASettledTimeWarpIsPaidByTheRewardWindowsRecordAndAQueuedWinLeavesNoRecord) {
  Start();
  const std::vector<SpinDataModel> wheel = SplitWheel();
  const std::int64_t warp = SpinRewardRecord::Write(wheel[0]);
  // Settling a time warp does not drop its record. The record turns into kind "obtain" under the
  // same id, and the window carries that id, so the reward stays on record until it is paid.
  const std::shared_ptr<ObtainModel> window = SpinRewardRecord::Settle(wheel[0], warp);
  EXPECT_EQ(window->_ObtainStr, "obtain_clock");
  EXPECT_EQ(window->pendingRewardId, warp);
  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), 1u);
  EXPECT_EQ(PendingRewardLedger::Instance().Records()[0].kind, "obtain");

  // Clears the first half's record, so the empty ledger below speaks for the profit win alone.
  PendingRewardLedger::Instance().Remove(warp);
  const std::int64_t profit = SpinRewardRecord::Write(wheel[3]);
  // A profit win moves into the saved queue and its record goes. Keeping both would pay it twice
  // after a restart.
  EXPECT_EQ(SpinRewardRecord::Settle(wheel[3], profit)->_ObtainStr, "obtain_spin");
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
  EXPECT_EQ(Spin().PrepareSpinRewardList().size(), 1u);
}

}  // namespace
