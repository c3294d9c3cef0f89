// The timed event feed as the event manager handles it, frame by frame,
// against scripted backend answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/UnlockedTipContentData.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;
using Varkel::WindowID;

class EventFeedTest : public social_testing::EventBackendFixture {
 protected:
  EventFeedTest() {
    // Registered in the constructor, so the count covers the first feed of every test.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_EVENT_STATUS_CHANGED,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++statusChanges; }));
  }
  ~EventFeedTest() override {
    // The delegate captures this fixture, so it must not stay in the controller after the test.
    Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_EVENT_STATUS_CHANGED);
  }

  static EventManager& Events() { return EventManager::Instance(); }
  // Event-start tips asked for (queued or shown).
  static int EventTips() {
    // Tips open through a window queue, so a tip can be on screen or still waiting. The shown one
    // counts by its window id, the waiting ones by their unlock type as well, since other unlocks
    // use the same window.
    int tips = GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView) ? 1 : 0;
    for (const auto& request : GameUIUtils::WindowsQueue()) {
      auto* tip = dynamic_cast<UI::View::Event::UnlockedTipContentData*>(request.contextData.get());
      if (request.windowID == WindowID::WindowID_UnlockedTipView && tip != nullptr && tip->UnlockType == "unlock_event") {
        ++tips;
      }
    }
    return tips;
  }
  static std::string StoredEventId() {
    const std::string text = CommonDataManager::Instance().UnclaimedEventReward();
    // An empty result means that nothing is stored. Text without an EventId gives "?", so it can't
    // be mistaken for an empty store.
    return text.empty() ? "" : engine::JsonText::Parse(text).value("EventId", "?");
  }
  // One full round: script the feed, ask for it and let 0.2 seconds pass, enough for the answer
  // and for the board request that follows it.
  void Receive(const Json& feed) {
    Answer("event_feeds", feed);
    Events().QueryTimedEvent();
    Settle();
  }

  // Goes up with each ongoing feed that is accepted, also when the same event comes again.
  int statusChanges = 0;
};

TEST_F(EventFeedTest, AnOngoingEventIsHeldStoredTimedAnnouncedAndItsBoardAsked) {
  // Scripted for the board request that the manager makes on its own once it holds an ongoing
  // event.
  Answer("leader_board", {{"top_list", Json::array()}, {"total_player_count", 201}, {"user_rank", 0}});
  Receive(Feed(WireEvent("timed_7", "ongoing", 3600)));

  EXPECT_TRUE(Events().IsRankOngoing(RankType::Timed));
  EXPECT_EQ(Events().ShowTimedEventType(), TimedEventType::War);
  EXPECT_TRUE(Events().IsEndTimerRunning());
  EXPECT_EQ(EventTips(), 1);
  EXPECT_TRUE(CommonDataManager::Instance().HasShowEventTipView());
  EXPECT_EQ(StoredEventId(), "timed_7");
  EXPECT_EQ(statusChanges, 1);
  // The test never asks for a board, so this request comes from the handling of the feed.
  EXPECT_EQ(Sent("leader_board").size(), 1u);
  EXPECT_THAT(Sent("leader_board")[0].url, testing::HasSubstr("event_id=timed_7"));
  EXPECT_TRUE(Sent("update_score").empty()) << "the timed board's score comes from an event board only";
  // Just 0.2 seconds have passed since the answer, so a value above 119 shows that the refresh
  // countdown was started with it.
  EXPECT_GT(GameEventHelper::Instance().UpdateTimedInterval(), 119.0f);
}

// One feed and its effects. The tip, the status notification and the board request have no fields
// of their own, as they follow ongoing in every case.
struct HeldCase {
  const char* name;
  const char* status;
  std::int64_t deadlineIn;
  bool ongoing;
  bool timer;
  bool stored;
};

class EventFeedCases : public EventFeedTest, public testing::WithParamInterface<HeldCase> {};

// The reported status decides whether the event counts as ongoing, and the clock decides just
// about the end timer. Nothing may be triggered for an event that is held but still waiting.
TEST_P(EventFeedCases, TheHeldEventTriggersOnlyWhatItsStatusAndTimeAllow) {
  const HeldCase& c = GetParam();
  Receive(Feed(WireEvent("timed_8", c.status, c.deadlineIn)));

  ASSERT_NE(Events().GetCurrentEventModel(RankType::Timed), nullptr);
  EXPECT_EQ(Events().GetCurrentEventModel(RankType::Timed)->EventId, "timed_8");
  EXPECT_EQ(Events().IsRankOngoing(RankType::Timed), c.ongoing);
  EXPECT_EQ(Events().IsEndTimerRunning(), c.timer);
  EXPECT_EQ(StoredEventId(), c.stored ? "timed_8" : "");
  EXPECT_EQ(EventTips(), c.ongoing ? 1 : 0);
  EXPECT_EQ(statusChanges, c.ongoing ? 1 : 0);
  EXPECT_EQ(Sent("leader_board").size(), c.ongoing ? 1u : 0u);
}

// A waiting event gets no timer although its deadline is 7200 seconds off. One reported as ongoing
// 5 seconds past its deadline is still stored and announced, but there is no time left to run a
// timer on. With 60 seconds left all of it happens.
INSTANTIATE_TEST_SUITE_P(Feeds, EventFeedCases,
                         testing::Values(HeldCase{"Waiting", "waiting", 7200, false, false, false},
                                         HeldCase{"OngoingPastItsDeadline", "ongoing", -5, true, false, true},
                                         HeldCase{"OngoingWithAMinuteLeft", "ongoing", 60, true, true, true}),
                         [](const testing::TestParamInfo<HeldCase>& param) { return std::string(param.param.name); });

TEST_F(EventFeedTest, AFeedWithoutACurrentEventClearsTheHeldOne) {
  Receive(Feed(WireEvent("timed_7", "ongoing", 3600)));
  // An empty object is a valid feed that says no event is running, unlike a bad answer, which
  // keeps the held event.
  Receive(Json::object());

  EXPECT_EQ(Events().GetCurrentEventModel(RankType::Timed), nullptr);
  EXPECT_EQ(Events().ShowTimedEventType(), TimedEventType::Invalid);
  EXPECT_EQ(StoredEventId(), "timed_7") << "the joined event stays stored for its claim";
}

TEST_F(EventFeedTest, TheSameEventTwiceShowsOneTipAndReplacesTheTimer) {
  Receive(Feed(WireEvent("timed_7", "ongoing", 3600)));
  // The same id with its deadline moved from an hour to one second. The tip is not shown again,
  // yet the status notification is sent for both answers.
  Receive(Feed(WireEvent("timed_7", "ongoing", 1)));
  EXPECT_EQ(EventTips(), 1);
  EXPECT_EQ(statusChanges, 2);

  // The second answer's timer ends the event a second later, in the main
  // scene: only the feed is asked again.
  Answer("event_feeds", Json::object());
  const std::size_t feeds = Sent("event_feeds").size();
  // With the 0.2 seconds already spent, 1.7 have passed since the one-second deadline was set. Had
  // the first timer been kept, no request would come for almost an hour.
  Settle(1.5);
  EXPECT_EQ(Sent("event_feeds").size(), feeds + 1);
  EXPECT_TRUE(LevelManager::Instance().IsMainScene());
  // The end of the event clears the mark, so a later event can show its tip.
  EXPECT_FALSE(CommonDataManager::Instance().HasShowEventTipView());
}

TEST_F(EventFeedTest, ANewEventAfterTheHeldOneFinishedClaimsTheOldOneLaterAndShowsTheNewTip) {
  Receive(Feed(WireEvent("timed_7", "ongoing", 3600)));
  // Set by hand, so that the false expected below proves that the new event resets it.
  CommonDataManager::Instance().SetHasEnterEventScene(true);
  // Closes the first event's tip, which would otherwise count together with the new one.
  GameUIUtils::OnCloseAllWindows();

  // One feed brings both the new event and the end of the held one. The second title turns the
  // event's type from War into Space.
  Receive(Feed(WireEvent("timed_8", "ongoing", 7200, "Space Race"), WireEvent("timed_7", "finished", -60)));
  EXPECT_EQ(Events().ShowTimedEventType(), TimedEventType::Space);
  EXPECT_FALSE(CommonDataManager::Instance().HasEnterEventScene());
  EXPECT_EQ(EventTips(), 1) << "the new event's tip";
  // The store now holds the new event, so the delayed claim can't rely on the stored text to find
  // the old one.
  EXPECT_EQ(StoredEventId(), "timed_8");
  EXPECT_TRUE(Sent("get_leader_board_reward").empty()) << "the claim waits two seconds";

  // Together with the 0.2 seconds of Receive this makes 2.2, just past the claim's delay of two
  // seconds.
  Settle(2.0);
  ASSERT_EQ(Sent("get_leader_board_reward").size(), 1u);
  // The claim carries timed_7, although timed_8 has been stored since.
  EXPECT_EQ(engine::JsonText::Parse(Sent("get_leader_board_reward")[0].body)["event_id"], "timed_7");
}

TEST_F(EventFeedTest, ABadFeedAnswerIsLoggedAndChangesNothing) {
  Receive(Feed(WireEvent("timed_7", "ongoing", 3600)));
  // Opened after the good feed, so the errors counted belong to the bad answers.
  engine::LogCapture log;
  // Three ways to fail: an id of the wrong type, an array instead of an object, and text that is
  // no JSON. Each gives one error, and the held event stays.
  for (const char* bad : {R"({"current_event": {"event_id": 7}})", "[1, 2]", "not json"}) {
    AnswerText("event_feeds", bad);
    Events().QueryTimedEvent();
    Settle();
    ASSERT_NE(Events().GetCurrentEventModel(RankType::Timed), nullptr) << bad;
    EXPECT_EQ(Events().GetCurrentEventModel(RankType::Timed)->EventId, "timed_7") << bad;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 3);
  // The one change comes from the good feed at the start; a bad answer must not announce anything.
  EXPECT_EQ(statusChanges, 1);
}

TEST_F(EventFeedTest, BelowPlaneLevelFifteenNoFeedIsAsked) {
  // One level below the opening level, which the fixture had set. The query ends before a request
  // is made, so no answer is scripted.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(14);
  Events().QueryTimedEvent();
  Settle();
  EXPECT_TRUE(Sent("event_feeds").empty());
}

}  // namespace
