// The boards around the held events: which scene may refresh which board,
// score uploads, the board answer's effects, the feed while an event board
// shows, and the questions about other players.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "EventBackendFixture.h"
#include "board/MoneyManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/LeadboardPlayerInfoModel.h"
#include "online/PlayerNetworkData.h"
#include "quests/MSTaskManager.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;

// A well-formed board without players, where rank 0 stands for a player who is not ranked. The
// Hold helpers script it because holding an ongoing event makes the manager ask for its board.
const Json kEmptyBoard = {{"top_list", Json::array()}, {"nearby_list", Json::array()}, {"total_player_count", 0},
                          {"user_rank", 0}};

class EventBoardsTest : public social_testing::EventBackendFixture {
 protected:
  ~EventBoardsTest() override {
    // The delegates capture this fixture while the controller is a singleton that outlives it, so
    // they have to be removed before the fixture's members go.
    for (std::uint32_t id : heard) Varkel::NotificationController::Instance().RemoveEventListener(id);
  }
  static EventManager& Events() { return EventManager::Instance(); }
  // Notes the ids in the order they are sent.
  void Listen(std::initializer_list<std::uint32_t> ids) {
    for (std::uint32_t id : ids) {
      heard.push_back(id);
      Varkel::NotificationController::Instance().RegisterNotify(
          id, Varkel::NotificationDelegate([this, id](const Varkel::Notification& note) {
            notes.push_back(id);
            // Profiles are noted just for the two-parameter form, whose second value is the
            // player's data. The any_cast needs exactly that type and throws on another one.
            if (id == NotifyConst::CMD_PLAYER_DATA_UPDATE && note.param.size() == 2) {
              profiles.push_back(std::any_cast<OrvoNetwork::PlayerNetworkData>(note.param[1]).player_info.name);
            }
          }));
    }
  }
  void HoldTimed(const std::string& id, std::int64_t deadlineIn = 3600) {
    // Both answers are scripted before the query, because the board request follows from the
    // feed's answer without a further call from the test. One feed request is spent here, which
    // the later counts include.
    Answer("event_feeds", Feed(WireEvent(id, "ongoing", deadlineIn)));
    Answer("leader_board", kEmptyBoard);
    Events().QueryTimedEvent();
    Settle();
  }
  void HoldPermanent() {
    // The deadline lies 300 days ahead, so no test here reaches the end of the permanent event,
    // not even the one that runs for 121 seconds.
    Answer("specific_event", WireEvent("season", "ongoing", 86400 * 300, "Skyport Season"));
    Answer("leader_board", kEmptyBoard);
    Events().QueryPermanentEvent(std::string("season"));
    Settle();
  }
  // The event board of the war scene is on screen (its own coins).
  static void SetLifetimeCoins(double number, int units) {
    InstanceManager::Instance().MoneyDataManager()->TotalUserMoney().SetNumber(number, units);
  }
  void EnterWarBoard() {
    // The scene changes first and the board data is built after it, here for level_3. From then on
    // the permanent board's refresh has to wait, and a changed feed has to leave this scene before
    // it is taken in.
    EnterScene("WarEventScene");
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_3);
  }
  void BackToMainBoard() {
    // The same steps in the same order, back to the main scene and level_1, where the permanent
    // board may refresh again.
    EnterScene("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  }

  // Ids to remove at the end, added before each registration so that the destructor finds them.
  std::vector<std::uint32_t> heard;
  // Received ids in order of arrival. A test may add 0 from its own callback to see where the
  // callback falls among them.
  std::vector<std::uint32_t> notes;
  std::vector<std::string> profiles;
};

TEST_F(EventBoardsTest, TheBoardAnswerStoresTheRankAnnouncesItAndTellsTheListeners) {
  // Notifications and the rank listener are set up before the event is held, so the empty board of
  // HoldPermanent counts as the first of two answers.
  Listen({NotifyConst::CMD_LEADERBOARD_UPDATE});
  MSTaskManager::Instance().RecordReportsForTesting();
  std::vector<std::string> told;
  const int listener = Events().AddRankUpdateListener([&told](RankType type, std::int32_t rank, std::int32_t total) {
    told.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(rank) + "/" + std::to_string(total));
  });
  HoldPermanent();
  // This answer has no nearby_list and is still accepted, and its rank 20 of 201 replaces the
  // empty board's 0 of 0.
  Answer("leader_board", {{"top_list", Json::array()}, {"total_player_count", 201}, {"user_rank", 20}});
  bool stored = false;
  Events().QueryLeaderboard("season", RankType::Permanent, [&stored](bool ok) { stored = ok; });
  Settle();

  EXPECT_TRUE(stored);
  // The leading 1 is the number of RankType::Permanent. The empty board gives 1:0/0 and the
  // scripted one 1:20/201, so the listener is told even when there is no rank.
  EXPECT_THAT(told, testing::ElementsAre("1:0/0", "1:20/201"));
  // The fallback is -1, so a missing key can't pass for a stored rank.
  EXPECT_EQ(NativeDataManager::Instance().GetValue("event_rank_season", -1, true), 20);
  EXPECT_EQ(notes.size(), 2u) << "74 after each answer";
  EXPECT_EQ(MSTaskManager::Instance().RecordedReports().back(), "MSDoAchieveRankTask(1,20,201)");
  ASSERT_NE(Events().GetLeaderboardModel(RankType::Permanent), nullptr);
  EXPECT_EQ(Events().GetLeaderboardModel(RankType::Permanent)->UserRank, 20);

  // A failure keeps the held board; the client refuses an empty id inside
  // the call.
  Events().RemoveRankUpdateListener(listener);
  FailConnection("leader_board");
  // The flag is still true from the answer before, so the false expected below has to come from
  // this callback.
  Events().QueryLeaderboard("season", RankType::Permanent, [&stored](bool ok) { stored = ok; });
  Settle();
  EXPECT_FALSE(stored);
  EXPECT_EQ(Events().GetLeaderboardModel(RankType::Permanent)->UserRank, 20);
  // Set back to true for the same reason. No frame runs before the check, so the callback must
  // come from inside the call.
  stored = true;
  Events().QueryLeaderboard("", RankType::Timed, [&stored](bool ok) { stored = ok; });
  EXPECT_FALSE(stored) << "told at once";
  // The listener was removed before the failures, so its two entries from the good answers remain.
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(EventBoardsTest, AScoreIsPostedOnlyOnItsBoardAndOnlyWhenItBeatsTheConfirmedHighScore) {
  // Starts from zero coins, so that holding the event can't upload a score left by the board data.
  SetLifetimeCoins(0, 0);
  HoldPermanent();
  Events().UpdateUserScore("season", RankType::Timed);
  // Counts from the start of the test, so it also shows that holding the event posted nothing.
  const std::size_t afterHold = Sent("update_score").size();
  EXPECT_EQ(afterHold, 0u) << "no coins earned yet";

  SetLifetimeCoins(500, 1);
  Events().UpdateUserScore("season", RankType::Timed);
  EXPECT_EQ(Sent("update_score").size(), 0u) << "the timed board's score needs an event board";
  // The post goes out, but a false answer doesn't confirm 500 as the high score, which is why the
  // next call may send the same number again.
  Answer("update_score", {{"is_new_high_score", false}});
  Events().UpdateUserScore("season", RankType::Permanent);
  Settle();
  ASSERT_EQ(Sent("update_score").size(), 1u);

  // This true answer confirms 500. From here on a score has to be above it to be sent.
  Answer("update_score", {{"is_new_high_score", true}});
  Events().UpdateUserScore("season", RankType::Permanent);
  Settle();
  EXPECT_EQ(Sent("update_score").size(), 2u) << "a false answer posts the same score again";

  // No answer is scripted, as 500 against a confirmed 500 must not produce a request.
  Events().UpdateUserScore("season", RankType::Permanent);
  Settle();
  EXPECT_EQ(Sent("update_score").size(), 2u) << "equal to the confirmed high score";
  // One more than the confirmed 500, the smallest step in this number that shows the comparison is
  // strictly greater.
  SetLifetimeCoins(501, 1);
  Answer("update_score", {{"is_new_high_score", true}});
  Events().UpdateUserScore("season", RankType::Permanent);
  Settle();
  EXPECT_EQ(Sent("update_score").size(), 3u);
}

TEST_F(EventBoardsTest, ARefreshCountdownThatRunsOutInTheOtherSceneRefreshesInTheFirstFrameOfItsOwn) {
  HoldPermanent();
  // Taken after the hold, so the requests compared below are the refreshes.
  const std::size_t boards = Sent("leader_board").size();
  EnterWarBoard();
  // Long enough for the permanent board's countdown to drop below zero while the war scene shows.
  // It keeps its negative value there instead of starting over.
  Settle(121.0);
  EXPECT_EQ(Sent("leader_board").size(), boards) << "the permanent board waits for the main scene";
  EXPECT_LT(GameEventHelper::Instance().UpdatePermanentInterval(), 0.0f);

  Answer("leader_board", kEmptyBoard);
  BackToMainBoard();
  // One single frame: the overdue countdown must send its request at once, and the interval above
  // 119 shows that it has been started anew.
  Host().Step();
  EXPECT_EQ(Sent("leader_board").size(), boards + 1);
  EXPECT_GT(GameEventHelper::Instance().UpdatePermanentInterval(), 119.0f);
}

TEST_F(EventBoardsTest, AFeedThatChangesTheHeldEventWhileAnEventBoardShowsReturnsToTheMainSceneFirst) {
  HoldTimed("timed_7");
  EnterWarBoard();
  // Kept to compare the stored claim text as a whole, so that any write by the changed feed would
  // be seen, not just a new id.
  const std::string storedBefore = CommonDataManager::Instance().UnclaimedEventReward();

  // Two equal answers are needed. The first arrives on the event board and sends the player back
  // to the main scene, and the second answers the feed request made there.
  Answer("event_feeds", Feed(WireEvent("timed_8", "ongoing", 7200)));
  Answer("event_feeds", Feed(WireEvent("timed_8", "ongoing", 7200)));
  Answer("leader_board", kEmptyBoard);
  Events().QueryTimedEvent();
  // Long enough for the first answer to arrive, yet short enough to look at the state before the
  // move to the main scene has finished.
  Host().RunFor(0.1);
  EXPECT_EQ(Events().GetCurrentEventModel(RankType::Timed)->EventId, "timed_7")
      << "the board on screen keeps its event's keys";
  EXPECT_EQ(CommonDataManager::Instance().UnclaimedEventReward(), storedBefore);

  Settle(3.0);
  ASSERT_TRUE(LevelManager::Instance().IsMainScene());
  // One request from HoldTimed, one from this test's query and one after the return make three.
  EXPECT_EQ(Sent("event_feeds").size(), 3u) << "asked once more in the main scene";
  EXPECT_EQ(Events().GetCurrentEventModel(RankType::Timed)->EventId, "timed_8");
  EXPECT_THAT(CommonDataManager::Instance().UnclaimedEventReward(), testing::HasSubstr("timed_8"));
  // The feed for timed_8 leaves the mark for having entered an event scene cleared, so the new
  // event starts without it.
  EXPECT_FALSE(CommonDataManager::Instance().HasEnterEventScene());
}

TEST_F(EventBoardsTest, TheEndTimerOnAnEventBoardSwitchesToTheMainSceneAndThenAsksTheFeedOnce) {
  // The end timer gets two seconds. HoldTimed uses 0.2 of them and the first wait below 1.5, which
  // makes 1.7 and leaves the event running; the next wait of 3 seconds goes well past the end.
  HoldTimed("timed_7", 2);
  EnterWarBoard();
  Answer("event_feeds", Json::object());
  // Read after the hold, so exactly one more request is the one that follows the switch of scene.
  const std::size_t feeds = Sent("event_feeds").size();
  Settle(1.5);
  EXPECT_TRUE(LevelManager::Instance().IsEventScene());
  Settle(3.0);
  EXPECT_TRUE(LevelManager::Instance().IsMainScene());
  EXPECT_EQ(Sent("event_feeds").size(), feeds + 1);
}

TEST_F(EventBoardsTest, PlayerInfoAnswersInItsNotificationOrder) {
  Listen({NotifyConst::CMD_NETWORK_SUCCESS, NotifyConst::CMD_NETWORK_FAIL, NotifyConst::CMD_GET_LEADBOARD_PLAYER_INFO});
  // Without a held event there is no event id to ask with, so the failure is sent inside the call
  // and no request leaves.
  Events().GetLeadboardPlayerInfoModel(RankType::Timed, "pilot_9001");
  EXPECT_THAT(notes, testing::ElementsAre(NotifyConst::CMD_NETWORK_FAIL)) << "no event held: at once";
  EXPECT_TRUE(Sent("specific_player_info_of_one_event").empty());

  HoldTimed("timed_7");
  // Drops the failure noted above, so the order checked next belongs to this request alone.
  notes.clear();
  Answer("specific_player_info_of_one_event", {{"specific_user", {{"user_id", "pilot_9001"}, {"user_name", "Rita"}}}});
  bool done = false;
  Events().GetLeadboardPlayerInfoModel(RankType::Timed, "pilot_9001", [&] {
    done = true;
    // 0 marks the callback in the same list as the notifications. The expected order is success,
    // then the player info, then the callback, so listeners have heard the answer before the
    // caller goes on.
    notes.push_back(0);
  });
  Settle();
  EXPECT_TRUE(done);
  EXPECT_THAT(notes, testing::ElementsAre(NotifyConst::CMD_NETWORK_SUCCESS, NotifyConst::CMD_GET_LEADBOARD_PLAYER_INFO, 0u));

  notes.clear();
  FailConnection("specific_player_info_of_one_event");
  // Called without a callback, which is allowed. A lost connection gives the failure and neither
  // of the other two ids.
  Events().GetLeadboardPlayerInfoModel(RankType::Timed, "pilot_9001");
  Settle();
  EXPECT_THAT(notes, testing::ElementsAre(NotifyConst::CMD_NETWORK_FAIL));
}

TEST_F(EventBoardsTest, PlayerDataComesFromTheCachedCopyFirstThenFromTheDownload) {
  Listen({NotifyConst::CMD_PLAYER_DATA_UPDATE});
  OrvoNetwork::PlayerNetworkData cached;
  cached.player_info.name = "Cached";
  // The cached copy is stored as the text of the same JSON form that the backend sends, so both go
  // through one reader.
  NativeDataManager::Instance().SaveUserProfile("pilot_9001", engine::JsonText::Write(cached.ToJson()));
  OrvoNetwork::PlayerNetworkData fresh;
  fresh.player_info.name = "Fresh";
  // Scripted on the transport directly, since the user route lies outside the game_event path that
  // Answer puts in front.
  transport->Script(std::string(kBase) + "/kpx/user/user_data/",
                    engine::HttpResult::Answer(200, "OK", fresh.ToJson().dump()));
  Events().GetUserData("pilot_9001");
  // Checked before a frame runs: the cached name can't have come from the download, whose answer
  // needs a frame.
  EXPECT_THAT(profiles, testing::ElementsAre("Cached")) << "at once";
  Settle();
  EXPECT_THAT(profiles, testing::ElementsAre("Cached", "Fresh"));
  // The download also replaces the cached copy, so the next call would begin with the fresh name.
  EXPECT_THAT(NativeDataManager::Instance().GetUserProfile("pilot_9001"), testing::HasSubstr("Fresh"));

  // A copy that does not read is passed over.
  profiles.clear();
  // An unclosed array, so the parser refuses it. The check follows without a frame, so it covers
  // the cached copy and not the download.
  NativeDataManager::Instance().SaveUserProfile("pilot_9002", "[1");
  Events().GetUserData("pilot_9002");
  EXPECT_TRUE(profiles.empty());
}

}  // namespace

namespace {

TEST_F(EventBoardsTest, ThePermanentEventIsFetchedOncePerIdAndABadBoardAnswerKeepsTheHeldBoard) {
  HoldPermanent();
  Events().QueryPermanentEvent(std::string("season"));
  // Neither the id already held nor an absent id starts a fetch, so the one request of
  // HoldPermanent stays the only one.
  Events().QueryPermanentEvent(std::nullopt);
  Settle();
  EXPECT_EQ(Sent("specific_event").size(), 1u);
  ASSERT_NE(Events().GetLeaderboardModel(RankType::Permanent), nullptr);

  // The pointer itself is kept and compared later. A board rebuilt with equal contents would fail
  // the test too.
  const auto held = Events().GetLeaderboardModel(RankType::Permanent);
  // Valid JSON with a string where the list belongs. The rank 3 beside it must not be taken over,
  // as the answer counts as a whole.
  AnswerText("leader_board", R"({"top_list": "everyone", "user_rank": 3})");
  bool stored = true;
  Events().QueryLeaderboard("season", RankType::Permanent, [&stored](bool ok) { stored = ok; });
  Settle();
  EXPECT_FALSE(stored) << "a bad answer counts as failed";
  EXPECT_EQ(Events().GetLeaderboardModel(RankType::Permanent), held);

  // Closed for the player's group: nothing is fetched for another id.
  GameEventConfig config;
  // The id differs from the held one, so the rule of one fetch per id would not by itself stop a
  // request for it.
  config.permanent_rank = EventItem{true, "", "season_2"};
  GameEventHelper::Instance().SetGameEventConfig(config);
  Events().QueryPermanentEvent(GameEventHelper::Instance().PermanentEventId());
  Settle();
  EXPECT_EQ(Sent("specific_event").size(), 1u);
}

}  // namespace
