// The leaderboard intro cards and the end-of-event windows on the shipped
// templates, art and texts. SKYPORT_RANK_SHOTS=<dir> saves a picture of each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "EventBackendFixture.h"
#include "board/CurrencyManager.h"
#include "engine/host/Application.h"
#include "engine/ui/Label.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "support/AnalyticsRecords.h"
#include "support/BehaviorRecords.h"
#include "social/ClaimModel.h"
#include "social/EnterRankView.h"
#include "social/EventManager.h"
#include "social/RankClaimView.h"
#include "ui/GameUIUtils.h"
#include "support/KeptShot.h"

namespace {

using Varkel::WindowID;

// Each test puts an event or a claim model in place, opens a window through GameUIUtils, lets time
// run with Settle, and then reads labels and log records. The order matters: the window is looked
// at only after Settle has given it frames to open and fill its labels.
class RankWindowsTest : public social_testing::EventBackendFixture {
 protected:
  RankWindowsTest() {
    EventLogger::Init("Group_0");
    testing_support::BehaviorRecords::OpenGate();
  }
  void Shot(const std::string& name) {
    testing_support::KeepShot(Host().runtime(), "SKYPORT_RANK_SHOTS", name);
  }
  // A missing window, object or label gives a marker text such as "<no label TimeLabel>" instead
  // of a crash, so the failing expectation itself names what was not found.
  static std::string TextOf(WindowID id, const std::string& name) {
    engine::GameObject* object = InWindow(id, name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label " + name + ">";
  }
  // The rank is passed on as text and the amount as a number, both in the model handed over as the
  // window's context. The request may wait in the queue, so ShowQueuedWindow is called before the
  // second of settling.
  void OpenWith(WindowID id, const std::string& rank, int diamonds) {
    auto model = std::make_shared<ClaimModel>();
    model->Rank = rank;
    model->DiamondNum = diamonds;
    GameUIUtils::OnShowWindow(id, model);
    GameUIUtils::ShowQueuedWindow();
    Settle(1.0);
  }
  // The deadline is relative to kNow, so a positive value leaves that many seconds and a negative
  // one makes an event whose deadline has passed.
  static std::shared_ptr<EventOutputModel> Event(const char* status, std::int64_t deadlineIn) {
    auto event = std::make_shared<EventOutputModel>();
    event->EventId = "e";
    event->Status = status;
    event->DeadlineTimestamp = kNow + deadlineIn;
    return event;
  }

  testing_support::BehaviorRecords behaviour;
};

TEST_F(RankWindowsTest, TheCountdownCountsTotalHoursAndShowsZerosForNoOngoingEvent) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // 90061 s is 25 * 3600 + 60 + 1, which gives 25:01:01 because hours do not roll over into days.
  // 360000 s is exactly 100 hours, so the hour field may grow to three digits, while -1 is held at
  // zero.
  for (const Case& c : {Case{90061, "25:01:01"}, Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{-1, "00:00:00"},
                        Case{360000, "100:00:00"}}) {
    EXPECT_EQ(EnterRankView::FormatTimeLeft(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(RankWindowsTest, TheEventBoardsCardShowsItsEventsTimeLeftAndTheMainBoardsCardHasNoTimer) {
  // The same window id is used for both cards. Here the event scene is entered first and the card
  // with the timer is expected; the main board's test enters no scene and expects the other
  // component.
  EnterScene("WarEventScene");
  LevelManager::Instance().GetCurrentLevel();
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("ongoing", 90061));
  GameUIUtils::OnShowWindow(WindowID::WindowID_EnterRankView);
  Settle(1.0);
  ASSERT_NE(GameUIUtils::GetWindowObject(WindowID::WindowID_EnterRankView)->GetComponent<EnterRankView>(), nullptr)
      << "the event boards' template carries the timer";
  EXPECT_EQ(TextOf(WindowID::WindowID_EnterRankView, "TimeLabel"), "25:01:01");
  EXPECT_FALSE(InWindow(WindowID::WindowID_EnterRankView, "FinishSpr")->ActiveSelf());
  Shot("enter_rank_event");

  // The card stays open while the held event is swapped, so this also checks that the label
  // follows the change. Both events have 600 s left and would read 00:10:00 if the status were
  // ignored.
  for (const char* status : {"waiting", "finished"}) {
    EventManager::Instance().HoldEventForTesting(RankType::Timed, Event(status, 600));
    Settle(0.1);
    EXPECT_EQ(TextOf(WindowID::WindowID_EnterRankView, "TimeLabel"), "00:00:00") << status;
  }
  // The status is ongoing here, so the zeros must come from the passed deadline and not from the
  // status.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("ongoing", -3));
  Settle(0.1);
  EXPECT_EQ(TextOf(WindowID::WindowID_EnterRankView, "TimeLabel"), "00:00:00") << "past its deadline";

  engine::GameObject* close = InWindow(WindowID::WindowID_EnterRankView, "CloseBt");
  TapObject(close);
  Settle(0.6);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_EnterRankView)) << "the card plays away and closes";
}

TEST_F(RankWindowsTest, TheMainBoardsCardIsTheTimerlessOneAndEnterAsksForTheLeaderboard) {
  // This event also has 90061 s left, so the missing timer is a trait of the card and not of an
  // event without time.
  EventManager::Instance().HoldEventForTesting(RankType::Permanent, Event("ongoing", 90061));
  GameUIUtils::OnShowWindow(WindowID::WindowID_EnterRankView);
  Settle(1.0);
  engine::GameObject* card = GameUIUtils::GetWindowObject(WindowID::WindowID_EnterRankView);
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->GetComponent<EnterEarningsRankView>(), nullptr);
  // InWindow gives null for a missing window too; the assertion on the card above makes this null
  // mean that the label itself is absent.
  EXPECT_EQ(InWindow(WindowID::WindowID_EnterRankView, "TimeLabel"), nullptr);
  EXPECT_TRUE(InWindow(WindowID::WindowID_EnterRankView, "FinishSpr")->ActiveSelf());
  Shot("enter_rank_main");

  TapObject(InWindow(WindowID::WindowID_EnterRankView, "EnterButton"));
  Settle(0.3);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_EnterRankView));
}

TEST_F(RankWindowsTest, TheRewardWindowShowsTheRankInGoldAndItsEndPlaysTheShowerWithoutPayingAgain) {
  // The balance is read before the window opens, so a payment at any later step of the test would
  // show in the last comparison.
  const int before = CurrencyManager::Instance().DiamondCount();
  OpenWith(WindowID::WindowID_RankClaimView, "4", 30);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_RankClaimView));
  // The colour tag opens before the rank and [-] ends it, so only the number is coloured. The
  // substring match leaves the sentence around it free.
  EXPECT_THAT(TextOf(WindowID::WindowID_RankClaimView, "DiscripLabel"), testing::HasSubstr("[FFD368FF]4[-]"));
  EXPECT_EQ(TextOf(WindowID::WindowID_RankClaimView, "DiamondNum"), "30");
  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"show_leaderboard_end", "action", "reward"}));
  Shot("rank_claim");

  TapObject(InWindow(WindowID::WindowID_RankClaimView, "ClaimBtn"));
  Settle(0.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RankClaimView));
  // Claiming closes the window first; what follows it waits in the queue, so it is shown here by
  // hand and given 2.5 s to play out before the balance and the records are read.
  GameUIUtils::ShowQueuedWindow();
  Settle(2.5);
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before) << "the claim's answer paid already";
  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"reward_diamond_number", "action", "30"}));
  // An exact count of one also fails when showing or claiming is recorded twice.
  EXPECT_EQ(behaviour.Count("show_event_reward"), 1);
  EXPECT_EQ(behaviour.Count("get_reward_event"), 1);
}

TEST_F(RankWindowsTest, TheNoRewardWindowShowsTheRank) {
  OpenWith(WindowID::WindowID_RankConfirmView, "57", 0);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_RankConfirmView));
  EXPECT_THAT(TextOf(WindowID::WindowID_RankConfirmView, "DiscripLabel"), testing::HasSubstr("[FFD368FF]57[-]"));
  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"show_leaderboard_end", "action", "no_reward"}));
  Shot("rank_confirm");
  TapObject(InWindow(WindowID::WindowID_RankConfirmView, "ConfirmBtn"));
  Settle(0.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RankConfirmView));
}

TEST_F(RankWindowsTest, TheContactWindowOpensTheFanPage) {
  std::vector<std::string> opened;
  // The opener keeps a reference to the local vector, so it must not outlive this test.
  engine::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankContactUsView);
  Settle(1.0);
  Shot("contact_us");
  TapObject(InWindow(WindowID::WindowID_RankContactUsView, "FeedBack"));
  // The opener is cleared before the assertion below, because a failing ASSERT returns at once and
  // would leave it pointing at a destroyed vector.
  engine::Application::SetUrlOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(opened[0], testing::HasSubstr("facebook"));
}

}  // namespace
