// The reward claim of a finished timed event: every way the backend can
// answer, a kill right after the answer, and two claims of one event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "board/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "social/ClaimModel.h"
#include "social/EventManager.h"
#include "social/RankClaimView.h"
#include "social/RankConfirmView.h"
#include "social/SettledEventRewards.h"
#include "ui/GameUIUtils.h"

namespace {

using engine::Json;
using Varkel::WindowID;

Json ClaimAnswer(const Json& rewards, int rank) {
  // Null rewards leave the reward key out, which is not the same as an empty list. Without the key
  // the event stays stored for another try, while an empty list settles it with 0 diamonds.
  Json answer = {{"user_record", {{"rank", rank}, {"event_id", "timed_5"}, {"user_id", "skyport_77"}}}};
  if (!rewards.is_null()) answer["reward"] = rewards;
  return answer;
}

Json Diamonds(std::initializer_list<const char*> details) {
  Json rewards = Json::array();
  // Details travel as text, as in the feed's bands, so a case can also pass one that is no number.
  for (const char* detail : details) rewards.push_back({{"reward_type", "diamond"}, {"reward_detail", detail}});
  return rewards;
}

class EventClaimTest : public social_testing::EventBackendFixture {
 protected:
  // The player joined timed_5, which ended a minute ago.
  EventClaimTest() {
    EventOutputModel joined;
    // Built through the wire form, so the stored text carries the deadline too. The status still
    // says ongoing, as it did when the player joined; what makes the event claimable is its
    // deadline, 60 seconds before kNow.
    joined.SetModel(*Network_EventOutputModel::FromJson(WireEvent("timed_5", "ongoing", -60)));
    CommonDataManager::Instance().SetUnclaimedEventReward(engine::JsonText::Write(joined.ToStoredJson()));
    // Puts the joined event on disk, so that a restart finds it there unless the claim has cleared
    // it.
    CustomPlayerPrefs::Instance().SaveToDisk(true);
    // Tests compare the gain and not the count, so the player's starting diamonds don't matter.
    diamondsBefore = CurrencyManager::Instance().DiamondCount();
  }
  int Gained() const { return CurrencyManager::Instance().DiamondCount() - diamondsBefore; }
  static bool Stored() { return !CommonDataManager::Instance().UnclaimedEventReward().empty(); }
  // The window of that id asked for (queued or shown), with its model.
  static std::shared_ptr<ClaimModel> Asked(WindowID id) {
    // A request still in the queue has no window object yet, so the queue is searched first and
    // the shown window after it. Null means that the window was not asked for, or that its data is
    // no ClaimModel.
    for (const auto& request : GameUIUtils::WindowsQueue()) {
      if (request.windowID == id) return std::dynamic_pointer_cast<ClaimModel>(request.contextData);
    }
    engine::GameObject* shown = GameUIUtils::GetWindowObject(id);
    if (shown == nullptr) return nullptr;
    if (auto* claim = shown->GetComponent<RankClaimView>()) return claim->Model();
    if (auto* confirm = shown->GetComponent<RankConfirmView>()) return confirm->Model();
    return nullptr;
  }

  int diamondsBefore = 0;
};

// One answer of the backend and what must follow from it. The board matters on the failure path,
// where the player's rank decides between the confirm window and leaving the event for later.
struct ClaimCase {
  const char* name;
  // 0 is no HTTP status here but stands for a connection that fails without an answer.
  int status;
  Json answer;
  // A board answer for the failure path (user_rank), or null.
  Json board;
  // Expected twice: as the gain in the player's count and as the number in the window's model.
  int diamonds;
  WindowID window;  // WindowID_Invaild: none
  std::string rank;
  // True when the stored text is cleared and the event id is listed as settled; false when both
  // stay as they were.
  bool settled;
};

class EventClaimCases : public EventClaimTest, public testing::WithParamInterface<ClaimCase> {};

// Entries don't add up: details 10 and 20 pay 20, the last one. A detail that is no number or is
// negative is passed over, so 25 followed by -1000000 still pays 25. A 404 with rank 57 on the
// board settles the event through the confirm window, but with rank 0 it stays stored. A 503 or a
// lost connection leaves it stored even with rank 57, because it says nothing about the reward.
TEST_P(EventClaimCases, TheAnswerDecidesTheWindowTheDiamondsAndWhetherTheEventIsSettled) {
  const ClaimCase& c = GetParam();
  if (c.status == 0) {
    FailConnection("get_leader_board_reward");
  } else {
    Answer("get_leader_board_reward", c.answer, c.status);
  }
  // Scripted before the claim starts, since the manager asks for the board by itself after a
  // refusal.
  if (!c.board.is_null()) Answer("leader_board", c.board);
  EventManager::Instance().CheckLastEventReward();
  Settle();

  ASSERT_EQ(Sent("get_leader_board_reward").size(), 1u);
  EXPECT_EQ(engine::JsonText::Parse(Sent("get_leader_board_reward")[0].body)["event_id"], "timed_5");
  EXPECT_EQ(Gained(), c.diamonds);
  // Stored and settled must always be opposite. An event in both states could be asked for again,
  // and one in neither would lose its reward.
  EXPECT_EQ(Stored(), !c.settled);
  EXPECT_EQ(SettledEventRewards::Contains("timed_5"), c.settled);
  // Both windows are looked up in every case, so a second window opened by mistake fails as well.
  // WindowID_Invaild equals neither id, which requires both to be absent.
  for (WindowID id : {WindowID::WindowID_RankClaimView, WindowID::WindowID_RankConfirmView}) {
    const auto model = Asked(id);
    EXPECT_EQ(model != nullptr, id == c.window) << static_cast<int>(id);
    if (model && id == c.window) {
      EXPECT_EQ(model->Rank, c.rank);
      EXPECT_EQ(model->DiamondNum, c.diamonds);
    }
  }
}

const Json kNoBoard = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Answers, EventClaimCases,
    testing::Values(
        ClaimCase{"OneDiamondReward", 200, ClaimAnswer(Diamonds({"30"}), 4), kNoBoard,
                  30, WindowID::WindowID_RankClaimView, "4", true},
        ClaimCase{"TheLastOfSeveralDiamondEntriesCounts", 200,
                  ClaimAnswer(Diamonds({"10", "20"}), 2), kNoBoard, 20,
                  WindowID::WindowID_RankClaimView, "2", true},
        ClaimCase{"AnEmptyRewardList", 200, ClaimAnswer(Json::array(), 300), kNoBoard, 0,
                  WindowID::WindowID_RankClaimView, "300", true},
        ClaimCase{"AnUnreadableDetailIsSkipped", 200,
                  ClaimAnswer(Diamonds({"25", "lots"}), 9), kNoBoard, 25,
                  WindowID::WindowID_RankClaimView, "9", true},
        ClaimCase{"ANegativeDetailIsRefusedAndTheOthersPay", 200,
                  ClaimAnswer(Diamonds({"25", "-1000000"}), 9), kNoBoard, 25,
                  WindowID::WindowID_RankClaimView, "9", true},
        ClaimCase{"NoRewardKeyLeavesTheEventStored", 200, ClaimAnswer(nullptr, 4), kNoBoard, 0,
                  WindowID::WindowID_Invaild, "", false},
        ClaimCase{"AWrongTypeIsABadAnswer", 200, Json{{"reward", "30 diamonds"}}, kNoBoard, 0,
                  WindowID::WindowID_Invaild, "", false},
        ClaimCase{"RefusedWhileRanked", 404, Json{{"error", "did not score"}}, Json{{"user_rank", 57}}, 0,
                  WindowID::WindowID_RankConfirmView, "57", true},
        ClaimCase{"RefusedWithoutARank", 404, Json{{"error", "did not score"}}, Json{{"user_rank", 0}}, 0,
                  WindowID::WindowID_Invaild, "", false},
        ClaimCase{"AServerFaultIsLikeTheNetwork", 503, Json{{"error", "busy"}}, Json{{"user_rank", 57}}, 0,
                  WindowID::WindowID_Invaild, "", false},
        ClaimCase{"NoConnection", 0, nullptr, Json{{"user_rank", 57}}, 0, WindowID::WindowID_Invaild, "", false}),
    [](const testing::TestParamInfo<ClaimCase>& param) { return std::string(param.param.name); });

TEST_F(EventClaimTest, ANotYetEndedStoredEventIsNotClaimed) {
  // The deadline is kNow - 60, so at kNow - 61 one second is left and no request may go out.
  SetNow(kNow - 61);
  EventManager::Instance().CheckLastEventReward();
  Settle();
  EXPECT_TRUE(Sent("get_leader_board_reward").empty());
  // Now equals the deadline, which already counts as ended.
  SetNow(kNow - 60);
  Answer("get_leader_board_reward", ClaimAnswer(Diamonds({"50"}), 12));
  EventManager::Instance().CheckLastEventReward();
  Settle();
  EXPECT_EQ(Sent("get_leader_board_reward").size(), 1u) << "the deadline's own second claims";
}

TEST_F(EventClaimTest, AKillRightAfterTheAnswerKeepsTheRewardExactlyOnce) {
  Answer("get_leader_board_reward", ClaimAnswer(Diamonds({"100"}), 3));
  EventManager::Instance().CheckLastEventReward();
  Settle();
  ASSERT_EQ(Gained(), 100);

  // The test itself saves nothing after the claim, so the 100 diamonds and the cleared event
  // survive just because handling the answer wrote both to disk.
  KillAndRestart();
  EXPECT_EQ(Gained(), 100) << "the answer's step was flushed";
  EXPECT_FALSE(Stored());
  // With the stored event gone there is nothing to ask for, and the count of requests stays at 1.
  EventManager::Instance().CheckLastEventReward();
  Settle();
  EXPECT_EQ(Sent("get_leader_board_reward").size(), 1u) << "nothing left to claim";
}

TEST_F(EventClaimTest, TwoClaimsOfOneEventPayOnce) {
  // The delayed claim and a clock correction both ask before either answer.
  Answer("get_leader_board_reward", ClaimAnswer(Diamonds({"100"}), 3));
  // Each request gets a full answer of 100, so paying both would show as 200.
  Answer("get_leader_board_reward", ClaimAnswer(Diamonds({"100"}), 3));
  EventManager::Instance().CheckLastEventReward();
  // No frame runs between the two calls, so neither answer can have settled the event and both
  // requests are sent. The guard therefore has to act when the answer arrives, not just before
  // sending.
  EventManager::Instance().CheckLastEventReward();
  Settle();
  EXPECT_EQ(Sent("get_leader_board_reward").size(), 2u);
  EXPECT_EQ(Gained(), 100);

  // Once settled, a stored copy of the event (an older save) sends nothing.
  EventOutputModel again;
  // The id is enough here, as the settled list is kept by event id.
  again.EventId = "timed_5";
  CommonDataManager::Instance().SetUnclaimedEventReward(engine::JsonText::Write(again.ToStoredJson()));
  // Goes straight to the claim, past the check of the stored event. The settled id stops the
  // request, and the stale stored copy is cleared on the way.
  EventManager::Instance().ClaimReward(again);
  Settle();
  EXPECT_EQ(Sent("get_leader_board_reward").size(), 2u);
  EXPECT_FALSE(Stored());
  EXPECT_EQ(Gained(), 100);
}

TEST_F(EventClaimTest, AStoredTextThatDoesNotReadIsLeftAsItIs) {
  // Readable JSON, but with a number where the id should be text, so the model refuses it. The
  // text is kept and not cleared, and nothing is sent without a usable id.
  CommonDataManager::Instance().SetUnclaimedEventReward("{\"EventId\": 5}");
  // Opened after the text is stored, so the one error counted comes from the check.
  engine::LogCapture log;
  EventManager::Instance().CheckLastEventReward();
  Settle();
  EXPECT_TRUE(Sent("get_leader_board_reward").empty());
  EXPECT_EQ(CommonDataManager::Instance().UnclaimedEventReward(), "{\"EventId\": 5}");
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
