// The event and leaderboard records and the event rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "social/EventOutputModel.h"
#include "social/GameEventHelper.h"
#include "social/LeaderboardOutputModel.h"
#include "social/leadboarddata.h"
#include "support/SaveStoreFixture.h"

namespace {

using engine::Json;

// Takes the JSON through the network record and SetModel, so the tests see converted values
// instead of the raw ones. The result of FromJson is dereferenced at once, so the JSON has to be
// one that yields a record.
EventOutputModel FromWire(const Json& json) {
  EventOutputModel event;
  event.SetModel(*Network_EventOutputModel::FromJson(json));
  return event;
}

TEST(EventOutputModel, MillisecondsBecomeSecondsTowardZero) {
  struct Case {
    std::int64_t millis;
    std::int64_t seconds;
  };
  // The negative cases tell truncation from flooring: -2999 gives -2, where flooring would give
  // -3. The last case needs 64 bits, since its milliseconds do not fit in 32.
  for (const Case& c : {Case{999, 0}, Case{2999, 2}, Case{-999, 0}, Case{-2999, -2}, Case{1772323200123, 1772323200}}) {
    EXPECT_EQ(FromWire({{"deadline_timestamp", c.millis}}).DeadlineTimestamp, c.seconds) << c.millis;
    EXPECT_EQ(FromWire({{"start_timestamp", c.millis}}).StartTimestamp, c.seconds) << c.millis;
  }
}

TEST(EventOutputModel, TheFirstTierInListOrderThatCoversARankGivesItsRewards) {
  // A tier's floor_rank is its larger number and upper_rank its smaller one, and both ends belong
  // to the tier. The third tier, 2 to 12, overlaps the other two on purpose: rank 4 lies in B and
  // C and gets B, while rank 11 lies in C alone.
  const EventOutputModel event = FromWire(
      {{"reward_config",
        {{"reward_list",
          Json::array({{{"floor_rank", 3}, {"upper_rank", 1}, {"reward", Json::array({{{"reward_detail", "A"}}})}},
                       {{"floor_rank", 10}, {"upper_rank", 4}, {"reward", Json::array({{{"reward_detail", "B"}}})}},
                       {{"floor_rank", 12}, {"upper_rank", 2}, {"reward", Json::array({{{"reward_detail", "C"}}})}}})}}}});
  struct Case {
    int rank;
    const char* reward;
  };
  for (const Case& c : {Case{1, "A"}, Case{3, "A"}, Case{4, "B"}, Case{10, "B"}, Case{11, "C"}, Case{13, ""},
                        Case{0, ""}}) {
    // A rank outside all tiers, such as 0 or 13, yields a null pointer, which is compared here as
    // an empty text.
    const auto* rewards = event.RewardsOfRank(c.rank);
    EXPECT_EQ(rewards != nullptr ? rewards->front().RewardDetail : "", c.reward) << "rank " << c.rank;
  }
}

TEST(EventOutputModel, TheStatusIsCaseSensitiveAndAnEmptyTextKeepsTheLast) {
  EventOutputModel event;
  // The capital letter makes this an unknown text, so the event stays at Waiting, the status a new
  // record starts with.
  event.Status = "Ongoing";
  EXPECT_EQ(event.CurrentStatus(), EventStatus::Waiting);
  event.Status = "ongoing";
  (void)event.CurrentStatus();
  // The discarded read above is needed: it takes in "ongoing" while the text is still there, and
  // the empty text then falls back on that value.
  event.Status = "";
  EXPECT_EQ(event.CurrentStatus(), EventStatus::OnGoing);
}

TEST(EventOutputModel, AnAnswerWithoutTiersKeepsTheOldOnes) {
  EventOutputModel event = FromWire(
      {{"reward_config", {{"reward_list", Json::array({{{"floor_rank", 3}, {"upper_rank", 1}}})}}}});
  // The second answer has no "reward_config", so the tier of the first one survives while the
  // event id is replaced.
  event.SetModel(*Network_EventOutputModel::FromJson({{"event_id", "e2"}}));
  EXPECT_EQ(event.RewardList.size(), 1u);
  EXPECT_EQ(event.EventId, "e2");
}

TEST(EventOutputModel, TheStoredTextRoundTripsAndDerivesTheStatusAgain) {
  const EventOutputModel event = FromWire(
      {{"event_id", "timed_3"},
       {"start_timestamp", 1000000},
       {"deadline_timestamp", 5000000},
       {"title", "Space Race"},
       {"desc", "Fly"},
       {"status", "ongoing"},
       {"reward_config",
        {{"reward_list",
          Json::array({{{"floor_rank", 3}, {"upper_rank", 1}, {"reward", Json::array({{{"reward_type", "diamond"},
                                                                                         {"reward_detail", "30"}}})}}})}}}});
  const Json stored = event.ToStoredJson();
  // The status is stored as a number beside its text, 1 standing for an ongoing event.
  EXPECT_EQ(stored["CurrentStatus"], 1);
  EXPECT_EQ(stored["RewardList"][0]["RewardList"][0]["RewardDetail"], "30");

  Json edited = engine::JsonText::Parse(engine::JsonText::Write(stored));
  edited["CurrentStatus"] = 3;  // skipped: derived from "Status"
  const EventOutputModel back = EventOutputModel::FromStoredJson(edited);
  EXPECT_EQ(back.EventId, "timed_3");
  // The 1000000 ms from the wire were already turned into 1000 s before storing, so reading the
  // stored text back must not divide a second time.
  EXPECT_EQ(back.StartTimestamp, 1000);
  EXPECT_EQ(back.DeadlineTimestamp, 5000);
  EXPECT_EQ(back.Title, "Space Race");
  EXPECT_EQ(back.Desc, "Fly");
  EXPECT_EQ(back.CurrentStatus(), EventStatus::OnGoing);
  ASSERT_EQ(back.RewardList.size(), 1u);
  EXPECT_EQ(back.RewardList[0].FloorRank, 3);
  EXPECT_EQ(back.RewardList[0].RewardList[0].RewardType, "diamond");

  // A number where the id text belongs raises an error and is not converted to "3".
  EXPECT_THROW((void)EventOutputModel::FromStoredJson({{"EventId", 3}}), engine::JsonError);
}

TEST(LeaderboardOutputModel, AnAbsentListKeepsItsRowsButTheCountsAreAlwaysOverwritten) {
  LeaderboardOutputModel board;
  board.SetModel(Network_UserLeaderboard::FromJson(
      {{"top_list", Json::array({{{"user_id", "a"}}})}, {"nearby_list", Json::array({{{"user_id", "b"}}})},
       {"total_player_count", 9}, {"user_rank", 4}}));
  // The three outcomes differ by what the answer holds: the list that is present but empty clears
  // its rows, the absent list keeps "b", and the absent counts are read as 0, replacing 9 and 4.
  board.SetModel(Network_UserLeaderboard::FromJson({{"top_list", Json::array()}}));
  EXPECT_TRUE(board.TopList.empty());
  ASSERT_EQ(board.NearbyList.size(), 1u);
  EXPECT_EQ(board.NearbyList[0].UserID, "b");
  EXPECT_EQ(board.TotalPlayCount, 0);
  EXPECT_EQ(board.UserRank, 0);
}

class EventRulesTest : public testing_support::SaveStoreFixture {};

TEST_F(EventRulesTest, TheTestBoardHas49PlayersAndThePlayerTwentieth) {
  const LeaderboardOutputModel& board = leadboarddata::Instance().model;
  ASSERT_EQ(board.TopList.size(), 49u);
  // Names count from 1 and indexes from 0, so the last of the 49 rows, index 48, is "name 49".
  EXPECT_EQ(board.TopList[48].UserName, "name 49");
  EXPECT_EQ(board.TopList[0].ScoreNumber, "0");
  EXPECT_EQ(board.TotalPlayCount, 49);
  EXPECT_EQ(board.UserRank, 20);
  EXPECT_TRUE(board.NearbyList.empty());
}

TEST_F(EventRulesTest, TimedEventsOpenAtMainPlaneLevel15AndThePermanentBoardAtItsSavedLevel) {
  CommonDataManager& common = CommonDataManager::Instance();
  GameEventHelper& rules = GameEventHelper::Instance();
  struct Case {
    int level;
    bool timed;
    bool permanent;
  };
  // The levels sit on both sides of each opening level: 6 and 7 around the permanent board's, 14
  // and 15 around the timed event's.
  for (const Case& c : {Case{6, false, false}, Case{7, false, true}, Case{14, false, true}, Case{15, true, true}}) {
    common.SetMaxPlaneLevelInMainScene(c.level);
    EXPECT_EQ(rules.IsShouldEnterEvent(RankType::Timed), c.timed) << c.level;
    EXPECT_EQ(rules.IsShouldEnterEvent(RankType::Permanent), c.permanent) << c.level;
  }
  // A rank type that is neither of the two above is let in, checked here at the loop's last level,
  // 15.
  EXPECT_TRUE(rules.IsShouldEnterEvent(static_cast<RankType>(9)));

  // The loop has to run before this. It makes the rules read the opening level, so the raised
  // value of 20 has no effect and level 15 still enters.
  common.SetPermanentEventShowLevel(20);
  common.SetMaxPlaneLevelInMainScene(15);
  EXPECT_TRUE(rules.IsShouldEnterEvent(RankType::Permanent)) << "the opening level is read once per process";
}

TEST_F(EventRulesTest, TheRemoteSwitchClosesThePermanentBoardForListedGroupsOrEverybody) {
  CommonDataManager& common = CommonDataManager::Instance();
  // Level 30 is above the opening level, so the remote switch alone decides the cases below.
  common.SetMaxPlaneLevelInMainScene(30);
  struct Case {
    bool closeAll;
    const char* groups;
    int group;
    bool open;
  };
  // The group text is split at '#', and parts that are not numbers match nobody: "x#3" closes the
  // board for group 3 but not for group 0, "1#" still closes it for group 1, and the empty parts
  // of "#" do not match group -1. The closeAll flag works without a list.
  for (const Case& c : {Case{false, "0#2", 2, false}, Case{false, "0#2", 1, true}, Case{true, "", 1, false},
                        Case{false, "", 3, true}, Case{false, "x#3", 3, false}, Case{false, "x#3", 0, true},
                        Case{false, "1#", 1, false}, Case{false, "#", -1, true}}) {
    common.SetUserGroup(c.group);
    GameEventConfig config;
    config.permanent_rank = EventItem{c.closeAll, c.groups, "perm"};
    GameEventHelper::Instance().SetGameEventConfig(config);
    EXPECT_EQ(GameEventHelper::Instance().IsShouldEnterEvent(RankType::Permanent), c.open)
        << c.closeAll << " '" << c.groups << "' group " << c.group;
    EXPECT_EQ(GameEventHelper::Instance().PermanentEventId(), "perm");
  }
  GameEventConfig timedOnly;
  timedOnly.timed_rank = EventItem{true, "", ""};
  // Setting a config replaces the former one as a whole, so the "perm" id left by the loop is gone
  // afterwards.
  GameEventHelper::Instance().SetGameEventConfig(timedOnly);
  EXPECT_TRUE(GameEventHelper::Instance().IsShouldEnterEvent(RankType::Permanent)) << "the timed item is unused";
  EXPECT_EQ(GameEventHelper::Instance().PermanentEventId(), std::nullopt);
}

}  // namespace
