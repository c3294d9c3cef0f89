/*
 * Covers how reward texts become rewards and how those rewards reach the player. The first tests
 * need no game: they parse texts into type, child type and amount, and roll rows of a group by
 * weight. The game tests then pass lists of group ids to the controller and read the outcome from
 * the pending reward ledger, the open windows and the recorded behaviour events. Rolls draw on the
 * shared engine random generator, so tests that depend on a draw seed it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "foundation/tables/RewardInfo.h"
#include "quests/MedalSystemRewardInfoController.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/PendingRewardRecord.h"
#include "support/BehaviorRecords.h"
#include "ui/GameUIUtils.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;
using testing::ElementsAre;

// Copies each row into its own shared object, in the order given.
CSVModelManager::RowList<RewardInfo> Table(const std::vector<RewardInfo>& rows) {
  CSVModelManager::RowList<RewardInfo> table;
  for (const RewardInfo& row : rows) table.push_back(std::make_shared<const RewardInfo>(row));
  return table;
}

// A short reward table: group 1 is 5 diamonds, group 2 cards of kind 1 in
// [3, 6), group 3 two weighted alternatives, group 4 a roll of 0 medals,
// group 5 badge 3, group 6 a type without a window, group 7 coins.
CSVModelManager::RowList<RewardInfo> ShortTable() {
  // A row holds its id, group, reward text and weight. Group 3 has weights 1 and 3, so row 4 comes
  // up in 3 of 4 rolls; a group with one row gives that row.
  return Table({{1, 1, "1:2:5", 100},
                {2, 2, "2:1:3|6", 100},
                {3, 3, "1:3:10", 1},
                {4, 3, "1:3:20", 3},
                {5, 4, "1:3:0", 100},
                {6, 5, "3:0:3", 100},
                {7, 6, "1:50", 100},
                {8, 7, "1:1:60", 100}});
}

struct GrammarCase {
  const char* text;
  std::int32_t type, child, amount;
};

class RewardGrammar : public testing::TestWithParam<GrammarCase> {};

TEST_P(RewardGrammar, FieldsAreTypeChildAndAmount) {
  const GrammarCase& c = GetParam();
  const MSRewardInfoModel model = MedalSystemRewardInfoController::ParseReward(9, c.text);
  // The id is handed through unchanged, even for texts that give no reward.
  EXPECT_EQ(model.id, 9);
  EXPECT_EQ(model.rewardType, c.type);
  EXPECT_EQ(model.rewardChildType, c.child);
  EXPECT_EQ(model.rewardNum, c.amount);
}

INSTANTIATE_TEST_SUITE_P(Texts, RewardGrammar,
                         testing::Values(GrammarCase{"1:2:5", 1, 2, 5},       // diamonds
                                         GrammarCase{"1:3:4|4", 1, 3, 4},     // equal bounds: the bound
                                         GrammarCase{"1:50", 1, 0, 50},       // two fields: no child type
                                         GrammarCase{"3:0:3:7", 3, 0, 3},     // fields past the third ignored
                                         GrammarCase{"7", 0, 0, 0},           // too few fields
                                         GrammarCase{"", 0, 0, 0}));

TEST(RewardRange, AmountsAreDrawnFromMinUpToButNotIncludingMax) {
  engine::Random::Seed(7);
  std::set<std::int32_t> seen;
  // With three possible amounts, 400 rolls make a missing one practically impossible, so the set
  // shows both that 3 is included and that 6 is not.
  for (int roll = 0; roll < 400; ++roll) seen.insert(MedalSystemRewardInfoController::ParseReward(1, "2:1:3|6").rewardNum);
  EXPECT_THAT(seen, ElementsAre(3, 4, 5));
}

TEST(RewardRange, ABrokenAmountCountsZeroAndIsSaid) {
  engine::LogCapture log;
  EXPECT_EQ(MedalSystemRewardInfoController::ParseReward(1, "1:3:many").rewardNum, 0);
  EXPECT_EQ(MedalSystemRewardInfoController::ParseReward(1, "1:3:9|4").rewardNum, 9) << "a reversed range gives its start";
  // Two errors in all for the two texts above: the reversed range is logged as well, although it
  // still yields 9.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(RewardRoll, AGroupIsPickedByWeightAndReadFromItsRow) {
  engine::Random::Seed(11);
  const MedalSystemRewardInfoController roll(ShortTable());
  std::map<std::int32_t, int> picks;
  for (int i = 0; i < 4000; ++i) {
    const std::optional<MSRewardInfoModel> reward = roll.GetRewardInfoModel(3);
    ASSERT_TRUE(reward.has_value());
    ++picks[reward->id];
    // The model's id is that of the picked row, not of the group: row 3 reads "1:3:10" and row 4
    // reads "1:3:20".
    EXPECT_EQ(reward->rewardNum, reward->id == 3 ? 10 : 20) << "the text of the row picked";
  }
  // Expected share is 3 / (1 + 3) = 0.75. Over 4000 rolls the standard deviation is about 0.007,
  // so the 0.03 margin is more than four of them.
  EXPECT_NEAR(picks[4] / 4000.0, 0.75, 0.03);
  EXPECT_FALSE(roll.GetRewardInfoModel(99).has_value()) << "no row of that group";
}

// The real game on a new install: what the rolls open is what the reward
// windows' records hold.
class RewardRollGameTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartGame();
    // Seeded after the start, so draws made while the game starts cannot shift the rolls under
    // test.
    engine::Random::Seed(3);
  }
  // Only the reward list varies between tests: one group id, or several parted by semicolons.
  static MSTaskInfoModel Task(const std::string& rewardIds) {
    MSTaskInfoModel task;
    task.ID = 101;
    task.task_ID = 1001;
    task.task_subtype = 2;
    task.task_info = "Merge 5 planes";
    task.reward_ID = rewardIds;
    return task;
  }
  static std::vector<PendingRewardRecord> Records() { return PendingRewardLedger::Instance().Records(); }
  // Counts daily quest events only; the event for achievements has another name and is checked
  // separately.
  int Reported(const std::string& rewardType) const {
    int count = 0;
    for (const auto& record : behaviour.All()) {
      if (record.event_name == "get_reward_dailyquests" && record.reward_type == rewardType) ++count;
    }
    return count;
  }
};

TEST_F(RewardRollGameTest, AnAirdropListKeepsTheRollsAboveZeroAndOpensTheBoxOfItsId) {
  // The ids roll 5 diamonds, 0 medals and 3 to 5 cards. The medals fall out and the other two keep
  // their order, so the cards end up at index 1.
  MedalSystemRewardInfoController(ShortTable()).GetAirdropReward("1;4;2", 3);

  EXPECT_EQ(GameStateManager::Instance().CurrentOpenAirdropID, 3);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView));
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, PendingRewardRecord::KIND_BOX);
  const auto& rewards = records[0].payload["rewards"];
  ASSERT_EQ(rewards.size(), 2u) << "the 0-medal roll is dropped";
  EXPECT_EQ(rewards[0]["rewardNum"], 5);
  EXPECT_EQ(rewards[1]["rewardType"], 2);
}

TEST_F(RewardRollGameTest, ATaskOfSeveralIdsOpensABoxEvenWhenOnlyOneRollIsKept) {
  // Group 4 rolls 0 medals and is dropped, leaving only the badge. The number of ids in the list,
  // not of rewards kept, decides for the box, and the event reports a chest rather than the badge.
  MedalSystemRewardInfoController(ShortTable()).GetMSTaskReward(Task("4;5"), true, 2);

  EXPECT_EQ(GameStateManager::Instance().CurrentOpenAirdropID, 2);
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, PendingRewardRecord::KIND_BOX);
  EXPECT_EQ(records[0].payload["rewards"].size(), 1u);
  EXPECT_EQ(Reported("chest"), 1);
}

struct SingleCase {
  const char* ids;
  const char* obtainKind;  // "" when no window opens
  const char* reported;
};

class SingleRewardTest : public RewardRollGameTest, public testing::WithParamInterface<SingleCase> {};

TEST_P(SingleRewardTest, OneIdShowsItsSecondRollInTheRewardWindow) {
  const SingleCase& c = GetParam();
  MedalSystemRewardInfoController(ShortTable()).GetMSTaskReward(Task(c.ids), true, 1);

  const auto records = Records();
  // A type without a window must leave no ledger record either.
  if (*c.obtainKind == '\0') {
    EXPECT_TRUE(records.empty());
  } else {
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, PendingRewardRecord::KIND_OBTAIN);
    EXPECT_EQ(records[0].payload["obtain"], c.obtainKind);
  }
  // The event is expected once in every case, including the one that opens no window.
  EXPECT_EQ(Reported(c.reported), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SingleRewardTest,
                         testing::Values(SingleCase{"1", "obtain_diamond", "diamonds"},
                                         SingleCase{"2", "obtain_card", "cards"},
                                         SingleCase{"4", "obtain_medals", "meterial"},  // shown whatever its amount
                                         SingleCase{"5", "ontain_badge", "glory"},
                                         SingleCase{"7", "obtain_money", "money"},
                                         SingleCase{"6", "", ""}));

TEST_F(RewardRollGameTest, ASingleIdWithoutRowsShowsAndReportsNothing) {
  // No row belongs to group 99, so the roll comes back empty and neither a record nor an event may
  // follow.
  MedalSystemRewardInfoController(ShortTable()).GetMSTaskReward(Task("99"), false, 1);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(behaviour.Count("get_reward_achievement"), 0);
}

TEST_F(RewardRollGameTest, TheSingleRewardIsASecondRollNotTheFirst) {
  // A seed whose first two draws of group 3 differ.
  const MedalSystemRewardInfoController roll(ShortTable());
  std::uint64_t seed = 1;
  std::int32_t second = 0;
  // Looks for a seed giving 10 then 20, or 20 then 10. With weights 1 and 3 that happens for about
  // 2 x 0.25 x 0.75 = 37.5% of draw pairs, so the search ends after a few seeds.
  for (;; ++seed) {
    engine::Random::Seed(seed);
    const std::int32_t first = roll.GetRewardInfoModel(3)->rewardNum;
    second = roll.GetRewardInfoModel(3)->rewardNum;
    if (first != second) break;
  }

  // Seeding again replays the same two draws inside the controller. The test relies on the call
  // making no other draw before them.
  engine::Random::Seed(seed);
  MedalSystemRewardInfoController(ShortTable()).GetMSTaskReward(Task("3"), true, 1);

  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  // Since the two draws differ, showing the first roll would fail here.
  EXPECT_EQ(records[0].payload["reward"]["count"], second);
}

}  // namespace
