// The event entry button and the two board buttons of the main window, each
// built from its part of the shipped main window template, against a
// scripted backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "EventBackendFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Label.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "progression/UnlockedTipView.h"
#include "social/EventManager.h"
#include "social/EventSceneButton.h"
#include "social/GameEventHelper.h"
#include "social/PermanentRankButton.h"
#include "social/TimelyRankButton.h"
#include "support/AnalyticsRecords.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/shell/SettingComponentTypes.h"

namespace {

using engine::Json;
using Varkel::WindowID;

// Each test builds one part of the main window with Build, which keeps it in item, and then looks
// its children up by name. What the button shows is driven through singletons: the event and board
// held by EventManager, the flags in CommonDataManager and the notifications passed on by Send.
class RankButtonsTest : public social_testing::EventBackendFixture {
 protected:
  RankButtonsTest() {
    EventLogger::Init("Group_0");
    RegisterSettingComponentTypes();
    // A fresh runtime has no scene: the main board's (the scene manager's
    // level may still be the last test's).
    LevelManager::Instance().GetCurrentLevel();
  }

  // Replaces the reference in item but does not destroy the object it pointed to, so a test that
  // builds a second time removes the first one itself where it could still react.
  engine::GameObject* Build(const std::string& name) {
    item = engine::Ref<engine::GameObject>(BuildMainWindowPart(name));
    return item.Get();
  }
  // Gives null both when the built object is gone and when it has no descendant of that name.
  // Shown turns either into false, so a false result alone does not prove that the object exists.
  engine::GameObject* In(const std::string& name) const {
    if (item.Get() == nullptr) return nullptr;
    engine::Transform* found = item->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  bool Shown(const std::string& name) const {
    engine::GameObject* object = In(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // A missing object or label gives a marker text instead of a crash, so a failed comparison tells
  // what was wrong.
  std::string Text(const std::string& name) const {
    engine::GameObject* object = In(name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // The tests check the result right after this call without settling, so the button has to react
  // before it returns.
  static void Send(std::uint32_t id, std::vector<std::any> param = {}) {
    Varkel::NotificationController::Instance().SendNotification(id, std::move(param));
  }
  // deadlineIn is the remaining time in seconds, counted from the game's clock at the moment of
  // the call. Zero or a negative number makes an event that has run out.
  static std::shared_ptr<EventOutputModel> Event(const std::string& title, const char* status, std::int64_t deadlineIn) {
    auto event = std::make_shared<EventOutputModel>();
    event->EventId = "e";
    event->Title = title;
    event->Status = status;
    event->DeadlineTimestamp = GameStateManager::Instance().CurrentUTCTimeSeconds() + deadlineIn;
    return event;
  }
  // The answer has to be scripted before the query asks for it, and the short settle lets the
  // reply reach EventManager. The list of players stays empty because the button needs just the
  // player's own rank.
  void HoldBoard(RankType type, int userRank) {
    Answer("leader_board", {{"top_list", Json::array()}, {"total_player_count", 9}, {"user_rank", userRank}});
    EventManager::Instance().QueryLeaderboard("season", type);
    Settle(0.1);
  }
  // Counts over everything recorded so far, so tests take the number before an action and compare
  // the difference.
  static int Logged(const std::string& event) {
    int n = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) n += logged.event == event;
    return n;
  }

  // Reads null once the object is destroyed, which is how a test sees that a button removed
  // itself.
  engine::Ref<engine::GameObject> item;
};

TEST_F(RankButtonsTest, TheEntryButtonWaitsForTheTipThenGrowsInWithTheEventsSceneItsCountdownAndGlow) {
  struct Case {
    const char* title;
    const char* shown;
  };
  // The cases differ in the title alone, so the title must decide which of the three buttons
  // appears.
  for (const Case& c : {Case{"War of the Skies", "_WarEventBtn"}, Case{"Space Race", "_SpaceEventBtn"},
                        Case{"Revolution Cup", "_RevoEventBtn"}}) {
    SCOPED_TRACE(c.title);
    // The case before left this flag set when its event tip closed, so it is cleared to start from
    // an unseen tip again.
    CommonDataManager::Instance().SetHasShowEventTipView(false);
    // 90061 seconds are 25 hours, 1 minute and 1 second, so the label has to run past 24 hours
    // instead of wrapping. The check compares just "25:0", which leaves room for the minute to
    // fall from 01 to 00.
    EventManager::Instance().HoldEventForTesting(RankType::Timed, Event(c.title, "ongoing", 90061));
    Build("EventSceneButton");
    Settle(1.2);
    for (const char* button : {"_WarEventBtn", "_SpaceEventBtn", "_RevoEventBtn", "_RankTime"}) {
      EXPECT_FALSE(Shown(button)) << "the tip was not seen: " << button;
    }
    Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_SPIN)});
    EXPECT_FALSE(Shown(c.shown)) << "another tip changes nothing";
    Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_EVENT)});
    EXPECT_TRUE(CommonDataManager::Instance().HasShowEventTipView());
    // Checked before any settling, while the growing has barely begun. After 1.2 seconds the scale
    // must have reached exactly 1.
    EXPECT_LT(In("_EventBtnScale")->transform().LocalScale().x, 0.5f) << "it grows in from nothing";
    Settle(1.2);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_TRUE(Shown("_RankTime"));
    EXPECT_TRUE(Shown("_Effect")) << "never entered yet";
    EXPECT_FLOAT_EQ(In("_EventBtnScale")->transform().LocalScale().x, 1.0f);
    EXPECT_THAT(Text("_RankTime"), testing::StartsWith("25:0")) << "total hours";
    // The old button goes before the next case builds its own, so that just one is there to hear
    // the next notifications.
    engine::Destroy(*item.Get());
    Settle(0.05);
  }
}

TEST_F(RankButtonsTest, TheEntryCountdownIsReadOncePerSecondAndTheButtonHidesAtTheEndAndWithoutAnEvent) {
  // With the tip already seen the button shows without waiting for a notification, and with the
  // event scene already entered it has no glow.
  CommonDataManager::Instance().SetHasShowEventTipView(true);
  CommonDataManager::Instance().SetHasEnterEventScene(true);
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("War", "ongoing", 3600));
  auto* button = Build("EventSceneButton")->GetComponent<EventSceneButton>();
  Settle(1.1);
  ASSERT_TRUE(button->IsEventOpen());
  EXPECT_FALSE(Shown("_Effect")) << "entered before";
  const std::string first = Text("_RankTime");
  // The deadline moves, but the label keeps the last read until a second has passed.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("War", "ongoing", 7200));
  // 0.3 seconds stay within the current second, while the 0.8 that follow bring the sum to 1.1 and
  // so past the next reading.
  Settle(0.3);
  EXPECT_EQ(Text("_RankTime"), first);
  Settle(0.8);
  EXPECT_THAT(Text("_RankTime"), testing::StartsWith("02:00")) << "read again";

  // The status still says ongoing, but the deadline is now. The remaining time alone must be
  // enough to close the event.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("War", "ongoing", 0));
  Settle(1.1);
  EXPECT_FALSE(button->IsEventOpen());
  EXPECT_FALSE(Shown("_WarEventBtn")) << "no time left";
  // The button is not built again here: the same object has to notice the new event and show
  // itself.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("War", "ongoing", 600));
  Settle(1.1);
  EXPECT_TRUE(Shown("_WarEventBtn")) << "a new event brings it back";
  // A missing event must hide the button within 0.1 seconds, less than the one second between two
  // readings of the countdown.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, nullptr);
  Settle(0.1);
  EXPECT_FALSE(Shown("_WarEventBtn")) << "no event";
}

TEST_F(RankButtonsTest, TheEntryTapsRecordTheFirstEntryAndOnAnEventBoardTheButtonRemovesItself) {
  // HasEnterEventScene is not set here, so the test counts on starting with it unset. Otherwise
  // the first tap would not be logged.
  CommonDataManager::Instance().SetHasShowEventTipView(true);
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("War", "ongoing", 3600));
  auto* button = Build("EventSceneButton")->GetComponent<EventSceneButton>();
  Settle(1.1);
  const int before = Logged("show_war");
  // The first tap sets HasEnterEventScene and logs show_war. The second finds the flag set and
  // logs nothing more.
  button->OnClickWarEventBtn();
  EXPECT_TRUE(CommonDataManager::Instance().HasEnterEventScene());
  EXPECT_EQ(Logged("show_war"), before + 1);
  button->OnClickWarEventBtn();
  EXPECT_EQ(Logged("show_war"), before + 1) << "logged on the first entry only";
  // Leaves time for the scene change that the tap started.
  Settle(3.0);
  EXPECT_TRUE(LevelManager::Instance().IsWarEvent()) << "the tap went to the war board";

  // The war board is now the current level, so a newly built button has to destroy its own object,
  // and item then reads null.
  Build("EventSceneButton");
  Settle(0.1);
  EXPECT_EQ(item.Get(), nullptr) << "removed on an event board";
}

TEST_F(RankButtonsTest, ThePermanentButtonShowsFromItsLevelWithTheRankAndOpensTheIntroFirstAndTheBoardAfter) {
  CommonDataManager& data = CommonDataManager::Instance();
  // One level short of the unlock. The limit is read from GameEventHelper, so the test still holds
  // when the configured level changes.
  data.SetMaxPlaneLevelInMainScene(GameEventHelper::Instance().LevelUnlockMainRank() - 1);
  Build("_RankObj");
  Settle(0.1);
  EXPECT_FALSE(Shown("_RankButton")) << "below the board's level";
  EXPECT_FALSE(data.HasShowRankTip());
  // The level stays one short, so it is the tip's flag and its notification that bring the button
  // up, not the level.
  data.SetHasShowRankTip(true);
  Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_RANK)});
  EXPECT_TRUE(Shown("_RankButton")) << "the board's tip closed";
  engine::Destroy(*item.Get());
  Settle(0.05);

  // The flag is cleared so that the second button has to set it by itself on finding the level
  // reached.
  data.SetHasShowRankTip(false);
  data.SetMaxPlaneLevelInMainScene(GameEventHelper::Instance().LevelUnlockMainRank());
  auto* button = Build("_RankObj")->GetComponent<PermanentRankButton>();
  Settle(0.1);
  EXPECT_TRUE(data.HasShowRankTip()) << "the level is reached";
  EXPECT_TRUE(Shown("_RankButton"));
  EXPECT_TRUE(Shown("_Effect"));
  EXPECT_EQ(Text("_RankLabel"), "--") << "no board";
  // The board arrives while the button already stands, so the label must follow without a rebuild.
  HoldBoard(RankType::Permanent, 5);
  EXPECT_EQ(Text("_RankLabel"), "5");
  HoldBoard(RankType::Permanent, 0);
  EXPECT_EQ(Text("_RankLabel"), "--") << "an unranked player";

  // Opened beforehand so that the tap has a settings window to close.
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView);
  Settle(0.5);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_SettingView));
  const int before = Logged("click_leaderboard_enter");
  // This tap marks the intro as shown and takes the glow away. Because of that mark the second tap
  // goes straight to the board.
  button->OnClickRank();
  Settle(0.5);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_EnterRankView)) << "the first tap opens the intro";
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RankView));
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_SettingView)) << "the settings window closes";
  EXPECT_TRUE(data.ShowedEnterPermanentRankView());
  EXPECT_FALSE(Shown("_Effect"));
  EXPECT_EQ(Logged("click_leaderboard_enter"), before + 1);
  // Without this the intro would still be on screen from the first tap and the last check could
  // not tell the two taps apart.
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);
  button->OnClickRank();
  Settle(0.5);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_RankView)) << "later taps open the board";
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_EnterRankView));
}

TEST_F(RankButtonsTest, TheTimedButtonShowsOnEventBoardsWhileTheEventRunsWithItsCountdown) {
  Build("TimelyRankButton");
  Settle(0.1);
  // Here the button switches its own object off and item stays valid, unlike the entry button,
  // which destroys itself on the wrong board.
  EXPECT_FALSE(item->ActiveSelf()) << "not on the main board";
  engine::Destroy(*item.Get());
  Settle(0.05);

  EnterScene("SpaceEventScene");
  // The result is not used. The call makes the level manager take up the new scene before the
  // button asks which board it is on.
  LevelManager::Instance().GetCurrentLevel();
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("Space", "ongoing", 90061));
  auto* button = Build("TimelyRankButton")->GetComponent<TimelyRankButton>();
  Settle(0.1);
  EXPECT_TRUE(Shown("_RankButton"));
  // 90061 is 25 * 3600 + 61, which leaves one minute and one second.
  EXPECT_EQ(Text("_RankTime"), "25:01:01");
  EXPECT_TRUE(Shown("_Effect"));
  EXPECT_EQ(Text("_RankLabel"), "--");

  // Just the inner _RankButton may hide. The component has to stay alive to notice the next event,
  // which the following lines give it.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("Space", "finished", -5));
  Settle(0.1);
  EXPECT_FALSE(button->CanShowRankView());
  EXPECT_FALSE(Shown("_RankButton")) << "the event ended";
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("Space", "ongoing", 60));
  Settle(0.1);
  EXPECT_TRUE(Shown("_RankButton")) << "a new event";

  // With the intro marked as seen the tap skips WindowID_EnterRankView.
  CommonDataManager::Instance().SetShowedEnterTimedRankView(true);
  button->OnClickRank();
  Settle(0.5);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_RankView)) << "the intro was seen before";
}

}  // namespace
