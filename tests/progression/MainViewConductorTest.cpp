/*
 * Checks how the main window reacts to notifications: closed windows, a sign-in, a return from the
 * background and a finished lap. A test starts the board, sets the flags and levels that matter,
 * takes a baseline and then triggers the event, either by posting the notification or by playing
 * through a window. Results are read from the window queue, the list of requested windows and the
 * requests caught by a fake HTTP transport. The managers are shared singletons, so preconditions
 * are set explicitly rather than assumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "ads/GDPRManager.h"
#include "board/GameStateManager.h"
#include "board/SceneSwitch.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TweenScale.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "online/RemoteDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/MainView.h"
#include "progression/UnlockedTipContentData.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "social/GameEventHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"

namespace popup_testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Varkel::WindowID;

class MainViewConductorTest : public PopupFixture {
 protected:
  static void Post(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }
  // Members are initialized before the constructor body runs, so the transport declared further
  // down already exists here.
  MainViewConductorTest() { engine::HttpClient::UseTransport(transport); }
  // What the event checks ask the backend since ClearQueries: "specific_event"
  // (the permanent event) and "event_feeds" (the timed event), in order.
  std::vector<std::string> Queries() const {
    std::vector<std::string> routes;
    const auto& requests = transport->Requests();
    for (std::size_t i = cleared; i < requests.size(); ++i) {
      for (const char* route : {"specific_event", "event_feeds"}) {
        // The slashes on both sides make the route a whole path segment. Requests that match
        // neither route are left out, and the others keep the order in which they were sent.
        if (requests[i].url.find(std::string("/kpx/game_event/") + route + "/") != std::string::npos) {
          routes.emplace_back(route);
        }
      }
    }
    return routes;
  }
  // Only moves the starting mark; the recorded requests themselves stay in the transport.
  void ClearQueries() { cleared = transport->Requests().size(); }
  // A signed-in player whose main board opens both boards, with a permanent
  // event configured: every event check asks for both events.
  static void OpenBothBoards() {
    // This also overwrites the stored highest plane level, so a test that needs another level has
    // to set it afterwards.
    CommonDataManager::Instance().SetUserID("skyport_1");
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(GameEventHelper::LEVEL_UNLOCK_EVENT_RANK);
    GameEventConfig config;
    config.permanent_rank = EventItem{false, "", "perm_1"};
    GameEventHelper::Instance().SetGameEventConfig(config);
  }

  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
  std::size_t cleared = 0;
  // Dereferences without a check: the main window must be open.
  static MainView& Main() {
    return *GameUIUtils::GetWindowObject(WindowID::WindowID_MainView)->GetComponent<MainView>();
  }
  // The tips asked for since the queue held `from` entries.
  static std::vector<std::string> TipsFrom(std::size_t from) {
    // Callers note the queue size, post and read with no frame in between, so the index they pass
    // still marks the first new entry. An entry with missing or different data appears as "<no
    // record>" rather than being dropped.
    std::vector<std::string> tips;
    const auto& queue = GameUIUtils::WindowsQueue();
    for (std::size_t i = from; i < queue.size(); ++i) {
      if (queue[i].windowID != WindowID::WindowID_UnlockedTipView) continue;
      auto* data = dynamic_cast<UI::View::Event::UnlockedTipContentData*>(queue[i].contextData.get());
      tips.push_back(data != nullptr ? data->UnlockType : "<no record>");
    }
    return tips;
  }
  // The rank flag is left to the caller because that tip is decided apart from the other four and
  // can come together with one of them.
  static void ResetTipFlags(bool rankSeen) {
    CommonDataManager& common = CommonDataManager::Instance();
    common.SetHasShowUnlockQuestsView(false);
    common.SetHasShowUnlockSpinView(false);
    common.SetHasShowUnlockBoosterView(false);
    common.SetHasShowUnlockBoostsView(false);
    common.SetHasShowRankTip(rankSeen);
  }
  // A new plane level through the developer shortcut, its unlock window
  // closed by its button.
  void UnlockAndClose(int level) {
    Planes().SetPlaneLevel(level);
    ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 1.0));
    // Leaves the unlock window time to bring in its button before the tap.
    Run(1.8);
    TapInWindow(WindowID::WindowID_UnlcockView, "CoolButton");
  }
};

struct TipCase {
  int level;
  bool newVersion;
  std::vector<std::string> tips;
};

TEST_F(MainViewConductorTest, TheFeatureTipsComeByTheMainBoardsHighestPlaneLevelOnceEach) {
  StartBoard();
  // The flags are cleared before each case, so these tips go by the exact level, not by a minimum:
  // with the old version level 8 brings the quests tip and level 10 brings none. The new version
  // moves quests to 10 and has no booster tip at 16.
  const TipCase cases[] = {
      {8, false, {"unlock_quests"}}, {8, true, {}},  {10, true, {"unlock_quests"}}, {10, false, {}},
      {9, false, {"unlock_spin"}},   {16, false, {"unlock_booster"}}, {16, true, {}},
      {11, true, {"unlock_boosts"}}, {5, false, {}},
  };
  for (const TipCase& c : cases) {
    // Marks the rank tip as seen, because most of these levels are high enough to add it to the
    // expected lists.
    ResetTipFlags(true);
    GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(c.newVersion);
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(c.level);
    const std::size_t before = GameUIUtils::WindowsQueue().size();
    Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
    EXPECT_EQ(TipsFrom(before), c.tips) << "level " << c.level << (c.newVersion ? " new version" : "");
    // The flags are not reset before this second post, so it shows that the first one recorded its
    // tip as seen.
    const std::size_t again = GameUIUtils::WindowsQueue().size();
    Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
    EXPECT_THAT(TipsFrom(again), IsEmpty()) << "once only, level " << c.level;
  }

  ResetTipFlags(false);
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(6);
  std::size_t before = GameUIUtils::WindowsQueue().size();
  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_THAT(TipsFrom(before), IsEmpty()) << "the leaderboard opens at 7";
  // The rank tip, unlike the others, needs only a minimum: level 9 is past 7, so it joins the spin
  // tip that belongs to level 9 itself.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(9);
  before = GameUIUtils::WindowsQueue().size();
  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_THAT(TipsFrom(before), ElementsAre("unlock_spin", "unlock_rank")) << "the rank tip is tested besides";
}

TEST_F(MainViewConductorTest, TheTipsLogTheirFunnelAndAttributionEvents) {
  StartBoard();
  ResetTipFlags(true);
  // The table above has level 11 with the new version; here it is the old one, so the boosts tip
  // must come in both.
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(false);
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(11);

  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);

  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"new_lose_funnel", "action", "show_skiptime_buff"}));
  EXPECT_THAT(testing_support::AttributionEvents(), testing::Contains(LoggedEvent{"unlock_time_boost", "action", "unlock_time_boost"}));
  EXPECT_TRUE(CommonDataManager::Instance().HasShowUnlockBoostsView());
}

TEST_F(MainViewConductorTest, AMoneyUserIsOfferedRateUsOnceAndItsCloseRunsTheEventCheck) {
  RemoteDataManager::Instance().IsMoneyUser = true;
  RemoteDataManager::Instance().IsRateUsClose = false;
  StartBoard();
  // Keeps the rank tip from coming up when the test goes on to level 7.
  CommonDataManager::Instance().SetHasShowRankTip(true);
  ClearQueries();

  UnlockAndClose(6);
  Run(0.7);
  EXPECT_THAT(requested, testing::Contains(WindowID::WindowID_RateUsView).Times(1));
  EXPECT_TRUE(CommonDataManager::Instance().ShowedRateUs());
  EXPECT_THAT(Queries(), IsEmpty()) << "the rate-us close runs the check instead";
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_RateUsView, 1.0));
  // Set up only now, with the rate-us window open, so the queries expected below belong to its
  // close.
  OpenBothBoards();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RateUsView);  // its end posts CMD_CLOSE_RATE_US_VIEW
  Run(0.5);
  EXPECT_THAT(Queries(), ElementsAre("specific_event", "event_feeds"));

  // The list of requested windows keeps growing through the test, so a count of one after this
  // second unlock means that it added no further offer.
  UnlockAndClose(7);
  Run(0.7);
  EXPECT_THAT(requested, testing::Contains(WindowID::WindowID_RateUsView).Times(1)) << "once for the account";
}

TEST_F(MainViewConductorTest, APlayerWhoIsNoMoneyUserNeverSeesRateUsAndTheCloseRunsTheEventCheck) {
  StartBoard();
  CommonDataManager::Instance().SetHasShowRankTip(true);
  // Discards what the start itself asked, leaving only the queries caused by the close.
  ClearQueries();

  // The steps of UnlockAndClose are written out because the boards have to be opened between the
  // window's arrival and the tap that closes it.
  Planes().SetPlaneLevel(6);
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 1.0));
  Run(1.8);
  OpenBothBoards();
  TapInWindow(WindowID::WindowID_UnlcockView, "CoolButton");
  Run(0.7);

  EXPECT_THAT(requested, testing::Not(testing::Contains(WindowID::WindowID_RateUsView)));
  EXPECT_THAT(Queries(), ElementsAre("specific_event", "event_feeds"));
}

TEST_F(MainViewConductorTest, ASignInBuildsTheConsentGateAndRunsTheEventCheckEvenWithABrokenPrivacyText) {
  StartBoard();
  OpenBothBoards();
  // A readable text, one that does not parse and an empty one: in each case the gate must exist,
  // stay closed and not hold up the event check.
  const char* texts[] = {"{\"gdpr\": 1}", "{not json", ""};
  for (const char* text : texts) {
    RemoteDataManager::Instance().PrivacyConfig = text;
    // Cleared for each text, so that each sign-in has to send both queries itself.
    ClearQueries();
    Post(NotifyConst::CMD_SIGNUP_FINISH);
    ASSERT_TRUE(Main().PermissionGate().has_value()) << text;
    EXPECT_FALSE(Main().PermissionGate()->CheckedCouldShow()) << text;
    EXPECT_THAT(Queries(), ElementsAre("specific_event", "event_feeds")) << text;
  }
  // A dialog could also appear some frames later, so time passes before its absence is checked.
  Run(0.5);
  EXPECT_EQ(Varkel::GDPR::GDPRManager::Instance().Dialog(), nullptr) << "a closed gate shows no dialog";
  EXPECT_FALSE(CommonDataManager::Instance().HasShowGDRP());
}

TEST_F(MainViewConductorTest, ComingBackAfterMoreThanAMinuteQueriesTheEvents) {
  StartBoard();
  OpenBothBoards();
  ClearQueries();

  // Exactly 60 seconds is the boundary and does not count; the absence has to be longer, as the 61
  // seconds below are.
  host.PauseFor(60.0);
  EXPECT_THAT(Queries(), IsEmpty()) << "exactly 60 s away";

  host.PauseFor(61.0);
  EXPECT_THAT(Queries(), ElementsAre("specific_event", "event_feeds"));
}

TEST_F(MainViewConductorTest, EveryLapBurstsCoinsAtTheRunwayEndAndPulsesItOnce) {
  StartBoard();
  GameStateManager::Instance();
  auto* classic = engine::GameObject::Find("CoinExplode")->GetComponent<engine::ParticleSystem>();
  auto* fresh = engine::GameObject::Find("CoinExplode_new")->GetComponent<engine::ParticleSystem>();
  auto* pulse = engine::GameObject::Find("RoadEnd")->GetComponent<engine::TweenScale>();
  // The scene holds both effects, and the user type decides which one plays. The other is watched
  // too, so playing both would fail.
  engine::ParticleSystem* played = GameStateManager::Instance().IsNewTypeUser() ? fresh : classic;
  engine::ParticleSystem* idle = played == fresh ? classic : fresh;

  // A second lap shows that the burst and the pulse can start again after they have ended.
  for (int lap = 0; lap < 2; ++lap) {
    Post(NotifyConst::CMD_PLANE_ARRIVE_TO_END);
    // Short enough to catch the runway end while it is enlarged; after 0.4 s more it must be back
    // at scale 1.
    Run(0.05);
    EXPECT_TRUE(played->IsAlive()) << "lap " << lap;
    EXPECT_FALSE(idle->IsAlive()) << "lap " << lap;
    EXPECT_GT(pulse->transform().LocalScale().x, 1.0f) << "lap " << lap;
    Run(0.4);
    EXPECT_FLOAT_EQ(pulse->transform().LocalScale().x, 1.0f) << "back after the pulse, lap " << lap;
  }
}

}  // namespace
}  // namespace popup_testing

namespace popup_testing {
namespace {

// Adds nothing of its own: it gives the event board a separate suite with the same helpers.
class MainViewEventSceneTest : public MainViewConductorTest {};

// Tips are for the main board only; an event board's main window asks for
// the event status as it opens and shows its way back.
TEST_F(MainViewEventSceneTest, AnEventBoardShowsNoTipAndTheMainBoardShowsItLater) {
  StartBoard();
  CommonDataManager::Instance().SetHasShowRankTip(true);
  // Must come before the switch, because the event board's main window asks for the events as it
  // opens.
  OpenBothBoards();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
  // The switch has been requested but no frame has run, so the queries counted below come from the
  // opening and not from the main board.
  ClearQueries();
  Run(3.0);
  ASSERT_TRUE(LevelManager::Instance().IsEventScene());
  Shot("event_board");
  EXPECT_THAT(Queries(), ElementsAre("specific_event", "event_feeds")) << "at the opening";
  EXPECT_TRUE(InWindow(WindowID::WindowID_MainView, MainView::RETURN_BUTTON)->ActiveSelf());

  // Level 9 would bring the spin tip on the main board, so the empty result below is due to the
  // scene alone.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(9);
  std::size_t before = GameUIUtils::WindowsQueue().size();
  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_THAT(TipsFrom(before), IsEmpty());

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_1);
  Run(3.0);
  ASSERT_TRUE(LevelManager::Instance().IsMainScene());
  EXPECT_FALSE(InWindow(WindowID::WindowID_MainView, MainView::RETURN_BUTTON)->ActiveSelf());
  // The level is not set again after the switch. The tip appears now because the post on the event
  // board neither showed it nor marked it as seen.
  before = GameUIUtils::WindowsQueue().size();
  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_THAT(TipsFrom(before), ElementsAre("unlock_spin"));
}

}  // namespace
}  // namespace popup_testing
