// How the answers of the event operations read: empty, partial and full.
#include <gtest/gtest.h>

#include "online/EventOperationOutputs.h"

namespace {

using namespace OrvoNetwork;

// Stands in for a received answer by setting only the raw text. Parsing happens when a test calls
// one of the model methods, so no transport or host is needed here.
template <typename T>
T AnswerOf(const std::string& text) {
  T answer;
  answer.output = text;
  return answer;
}

// The start ends in 999 milliseconds so that rounding would show: cutting gives 1767279845,
// rounding would give 1767279846. The second band covers ranks 4 to 10 and has an empty reward
// list, which must still count as a band.
constexpr const char* kEvent =
    R"({"event_id":"war_3","start_timestamp":1767279845999,"deadline_timestamp":1767539045000,"title":"War of Wings",)"
    R"("desc":"d","status":"ongoing","reward_config":{"reward_list":[{"upper_rank":1,"floor_rank":1,)"
    R"("reward":[{"reward_type":"diamond","reward_detail":"500"}]},{"upper_rank":4,"floor_rank":10,"reward":[]}]}})";

TEST(EventAnswers, TheEventFeedGivesEachEventItHolds) {
  // An empty body, a missing key and an explicit null all give a null pointer, so callers have to
  // check before using an event.
  EXPECT_EQ(AnswerOf<EventUpdateOutput>("").CurrentEventModel(), nullptr);
  EXPECT_EQ(AnswerOf<EventUpdateOutput>("{}").FinishedEventModel(), nullptr);
  EXPECT_EQ(AnswerOf<EventUpdateOutput>(R"({"current_event":null})").CurrentEventModel(), nullptr);

  const auto feed = AnswerOf<EventUpdateOutput>(std::string(R"({"current_event":)") + kEvent + "}");
  EXPECT_EQ(feed.FinishedEventModel(), nullptr);
  const auto event = feed.CurrentEventModel();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->EventId, "war_3");
  EXPECT_EQ(event->StartTimestamp, 1767279845);  // milliseconds cut to seconds
  EXPECT_EQ(event->DeadlineTimestamp, 1767539045);
  EXPECT_EQ(event->Title, "War of Wings");
  EXPECT_EQ(event->CurrentStatus(), EventStatus::OnGoing);
  ASSERT_EQ(event->RewardList.size(), 2u);
  EXPECT_EQ(event->RewardList[0].RewardList[0].RewardDetail, "500");
  EXPECT_EQ(event->RewardList[1].UpperRank, 4);
  EXPECT_EQ(event->RewardList[1].FloorRank, 10);

  // A second read fills the same model again, not a second list of bands.
  EXPECT_EQ(feed.CurrentEventModel(), event);
  EXPECT_EQ(event->RewardList.size(), 2u);

  // Here the event is the root object itself, not wrapped under a key as in the feed. An id alone
  // is enough for a model, but an id of the wrong type gives null instead of an exception.
  const auto specific = AnswerOf<SpecificEventOutput>(R"({"event_id":"perm_1"})").SpecificEvent();
  ASSERT_NE(specific, nullptr);
  EXPECT_EQ(specific->EventId, "perm_1");
  EXPECT_TRUE(specific->RewardList.empty());
  EXPECT_EQ(AnswerOf<SpecificEventOutput>(R"({"event_id":5})").SpecificEvent(), nullptr);
}

TEST(EventAnswers, TheLeaderboardIsAlwaysAModel) {
  struct Case {
    const char* answer;
    std::size_t top;
    std::size_t nearby;
    std::int64_t rank;
  };
  // The first three answers hold no lists and give an empty board with rank 0, even when the text
  // is not JSON. The fourth gives 2 top rows, 1 nearby row and rank 7. It is used again below by
  // its index, so it has to stay at position 3.
  const Case cases[] = {
      {"", 0, 0, 0},
      {"not json", 0, 0, 0},
      {R"({"user_rank":0,"total_player_count":3})", 0, 0, 0},
      {R"({"top_list":[{"user_id":"a","rank":1,"sns_id":"facebook_9"},{"user_id":"b","rank":2}],)"
       R"("nearby_list":[{"user_id":"me","rank":7}],"user_rank":7,"total_player_count":201})",
       2, 1, 7},
  };
  for (const Case& c : cases) {
    const auto board = AnswerOf<LeaderboardUpdateOutput>(c.answer).LeaderboardOutputModel();
    ASSERT_NE(board, nullptr) << c.answer;
    EXPECT_EQ(board->TopList.size(), c.top) << c.answer;
    EXPECT_EQ(board->NearbyList.size(), c.nearby) << c.answer;
    EXPECT_EQ(board->UserRank, c.rank) << c.answer;
  }
  const auto board = AnswerOf<LeaderboardUpdateOutput>(cases[3].answer).LeaderboardOutputModel();
  EXPECT_EQ(board->TopList[0].SnsId, "facebook_9");
  EXPECT_EQ(board->TotalPlayCount, 201);
}

TEST(EventAnswers, TheScoreAnswerIsANewHighScoreOnlyWhenItSaysTrue) {
  // Only the JSON boolean true counts. The text "true" is a string and reads as false, as does a
  // missing key.
  const std::pair<const char*, bool> cases[] = {{"", false},
                                                {"{}", false},
                                                {R"({"is_new_high_score":"true"})", false},
                                                {R"({"is_new_high_score":false})", false},
                                                {R"({"is_new_high_score":true})", true}};
  for (const auto& [answer, expected] : cases) EXPECT_EQ(AnswerOf<ScoreUpdateOutput>(answer).IsNewHighScore(), expected) << answer;
}

TEST(EventAnswers, AClaimWithoutRewardsLeavesTheModelAsItWas) {
  // Even an empty answer gives a model to dereference, with no rewards and rank 0.
  const auto empty = AnswerOf<RewardUpdateOutput>("").RewardOutputModel();
  EXPECT_TRUE(empty->RewardModelList.empty());
  EXPECT_EQ(empty->UserRecord.Rank, 0);

  // Not const, because its text is replaced below while the model it has already filled is kept.
  auto claim = AnswerOf<RewardUpdateOutput>(
      R"({"reward":[{"reward_type":"diamond","reward_detail":"120"}],"user_record":{"rank":5,"score_number_part":"2.5",)"
      R"("score_unit_part":"4","event_id":"war_3","has_got_reward":1,"user_id":"sky_1"}})");
  const auto model = claim.RewardOutputModel();
  ASSERT_EQ(model->RewardModelList.size(), 1u);
  EXPECT_EQ(model->RewardModelList[0].RewardDetail, "120");
  EXPECT_EQ(model->UserRecord.Rank, 5);
  EXPECT_EQ(model->UserRecord.HasGotReward, 1);

  // The same answer object read again after its text lost the rewards.
  claim.output = R"({"user_record":{"rank":9}})";
  // Without a reward key the record is ignored as well: rank 9 is not taken over, and the earlier
  // rank 5 and single reward stay.
  EXPECT_EQ(claim.RewardOutputModel()->UserRecord.Rank, 5);
  EXPECT_EQ(claim.RewardOutputModel()->RewardModelList.size(), 1u);
  // Rewards without a record replace the rewards and keep the record.
  claim.output = R"({"reward":[]})";
  EXPECT_TRUE(claim.RewardOutputModel()->RewardModelList.empty());
  EXPECT_EQ(claim.RewardOutputModel()->UserRecord.EventID, "war_3");
}

TEST(EventAnswers, ThePlayerOfOneEventReadsItsTexts) {
  EXPECT_EQ(AnswerOf<QueryUserInfoOutput>("").PlayerInfo(), nullptr);
  // The user part alone is enough for a model. What would come from the missing event record takes
  // its default: -1 for the airline id and 0 for the earnings.
  const auto partial = AnswerOf<QueryUserInfoOutput>(R"({"specific_user":{"user_id":"sky_2","vip_user":2}})").PlayerInfo();
  ASSERT_NE(partial, nullptr);
  EXPECT_FALSE(partial->IsVIP);  // only 1 is a member
  EXPECT_EQ(partial->AirlineId, -1);
  EXPECT_EQ(partial->TotalEarningMoney.number, 0.0);

  // Numbers arrive as text in two parts, so "2.5" and "4" become number 2.5 with units 4. A plane
  // text such as "12#2" splits at the # into level 12 and count 2. Empty texts fall back to a
  // default: level 0 for the third plane and -1 for the discount id.
  const auto full = AnswerOf<QueryUserInfoOutput>(
                        R"({"specific_user":{"user_id":"sky_2","vip_user":1,"user_name":"Ana","user_level":31,"country_code":"BR"},)"
                        R"("user_record":{"event_id":"war_3","score_number_part":"2.5","score_unit_part":"4",)"
                        R"("top_plane1":"12#2","top_plane2":"11#1","top_plane3":"","earning_per_second_number_part":"",)"
                        R"("earning_per_second_unit_part":"3","airline_id":"4","discount_id":""}})")
                        .PlayerInfo();
  ASSERT_NE(full, nullptr);
  EXPECT_TRUE(full->IsVIP);
  EXPECT_EQ(full->UserLevel, 31);
  EXPECT_EQ(full->EventId, "war_3");
  EXPECT_EQ(full->TotalEarningMoney.number, 2.5);
  EXPECT_EQ(full->TotalEarningMoney.units, 4);
  EXPECT_EQ(full->ProfitPerSec.units, 0) << "a half-given number is zero";
  EXPECT_EQ(full->TopPlaneLevel1, 12);
  EXPECT_EQ(full->TopPlaneNum1, 2);
  EXPECT_EQ(full->TopPlaneLevel3, 0);
  EXPECT_EQ(full->AirlineId, 4);
  EXPECT_EQ(full->DiscountId, -1);
}

TEST(EventAnswers, OnlyEngagedEventsWithAnUnclaimedRewardAreListed) {
  EXPECT_TRUE(AnswerOf<EngagedEventOutput>("").UnClaimedEventRecords().empty());
  EXPECT_TRUE(AnswerOf<EngagedEventOutput>("{}").UnClaimedEventRecords().empty());
  // Each record tests one side of the filter. Record a has rewards and no claimed flag, so it is
  // listed; b is already claimed and c has no reward key, so both are dropped; d is listed
  // although its reward list is empty, which means the key has to be present but may hold nothing.
  const auto records = AnswerOf<EngagedEventOutput>(
                           R"({"records":[{"event_id":"a","reward":[{"reward_type":"diamond","reward_detail":"5"}]},)"
                           R"({"event_id":"b","reward":[],"has_got_reward":true},{"event_id":"c","has_got_reward":false},)"
                           R"({"event_id":"d","reward":[],"has_got_reward":false}]})")
                           .UnClaimedEventRecords();
  // Fatal on a wrong size, since the lines below index both records.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].event_id, "a");
  EXPECT_EQ(records[0].reward[0].reward_detail, "5");
  EXPECT_EQ(records[1].event_id, "d");
}

TEST(EventAnswers, TheFriendsBoardIsItsRows) {
  // This reader reports an empty answer through an empty optional, where the event and player
  // readers return a null pointer.
  EXPECT_FALSE(AnswerOf<FBFriendOutput>("").FriendList().has_value());
  const auto friends = AnswerOf<FBFriendOutput>(R"({"friends_list":[{"user_id":"sky_5","rank":2}]})").FriendList();
  ASSERT_TRUE(friends.has_value());
  ASSERT_EQ(friends->friends_list.size(), 1u);
  EXPECT_EQ(friends->friends_list[0].user_id, "sky_5");
}

}  // namespace
