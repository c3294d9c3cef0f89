/*
 * Drives two pop-up windows: the tip for a newly unlocked feature and the congratulation for a new
 * plane. A tip picks its picture from its type, or from the running timed event, and logs as it
 * opens. Closing one with a picture flies it to its button, announces the closed type, and shuts
 * the window after a delay; an empty tip shuts at once. The fixture listens to both closing
 * notifications and records them, with the scaled time of the first, so that tests can check order
 * and timing.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "support/BehaviorRecords.h"
#include "progression/ContragulationView.h"
#include "progression/UnlockedTipContentData.h"
#include "progression/UnlockedTipView.h"
#include "quests/GuideManager_S.h"
#include "social/EventManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"
#include "support/AnalyticsRecords.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

class FeatureTipWindowsTest : public MainScreenFixture {
 protected:
  FeatureTipWindowsTest() {
    auto& bus = Varkel::NotificationController::Instance();
    // Both handlers capture this fixture, while the notification bus outlives it. The destructor
    // therefore has to remove them, or a notification in a later test would call into a destroyed
    // object.
    bus.RegisterNotify(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                       Varkel::NotificationDelegate([this](const Varkel::Notification& notification) {
                         closedTips.push_back(notification.Param<std::string>(0));
                         closedTipAt = engine::Time::ScaledTime();
                       }));
    bus.RegisterNotify(NotifyConst::CMD_CLOSE_EVENT_TIP_VIEW,
                       Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++tipsDestroyed; }));
  }
  testing_support::BehaviorRecords behaviourRecords;

  ~FeatureTipWindowsTest() override {
    auto& bus = Varkel::NotificationController::Instance();
    bus.RemoveEventListener(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
    bus.RemoveEventListener(NotifyConst::CMD_CLOSE_EVENT_TIP_VIEW);
  }

  UnlockedTipView* OpenTip(const std::string& type) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_UnlockedTipView,
                              std::make_shared<UI::View::Event::UnlockedTipContentData>(type));
    // The window may take some frames to appear, so up to 60 are stepped. The further 0.4 seconds
    // let its opening finish. Callers check the result for null, which covers a window that did
    // not open.
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView); ++frame) {
      host.Step();
    }
    host.RunFor(0.4);
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<UnlockedTipView>(
        WindowID::WindowID_UnlockedTipView);
  }
  static engine::GameObject& TipObject(const std::string& name) {
    engine::Transform* found = GameUIUtils::GetWindowObject(WindowID::WindowID_UnlockedTipView)->transform().FindDeep(name);
    EXPECT_NE(found, nullptr) << name;
    return found->gameObject();
  }
  // Puts an ongoing timed event in place without a server; its title is what decides the picture
  // of an "unlock_event" tip.
  static void RunTimedEvent(const std::string& title) {
    auto event = std::make_shared<EventOutputModel>();
    event->Title = title;
    event->Status = "ongoing";
    EventManager::Instance().HoldEventForTesting(RankType::Timed, event);
  }
  // Turns the entries from index "from" onwards into "event/parameter/value" texts. The journals
  // keep growing during a test, so callers note the size beforehand and compare only what was
  // added.
  template <typename Journal>
  static std::vector<std::string> Since(const Journal& journal, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < journal.size(); ++i) {
      out.push_back(journal[i].event + "/" + journal[i].parameterName + "/" + journal[i].parameterValue);
    }
    return out;
  }

  std::vector<std::string> closedTips;
  double closedTipAt = -1.0;
  int tipsDestroyed = 0;
};

TEST_F(FeatureTipWindowsTest, EachTypeShowsItsPictureCaptionAndLogs) {
  struct Case {
    const char* type;
    const char* eventTitle;  // the running timed event, or null
    const char* picture;     // the content shown, or null for an empty tip
    std::vector<std::string> behaviour;
    // Expected statistics events, and below them attribution events, both written in the form that
    // Since builds. An empty list means that nothing may be logged.
    std::vector<std::string> scene;
    std::vector<std::string> attribution;
  };
  // The event tip sends show_event_begin even with no event running, when it has no picture. The
  // Revolution event has a picture but no statistics event. An unknown type still opens a window,
  // just an empty one.
  const std::vector<Case> cases = {
      {"unlock_event", "Space Race", "ContentEvent", {"show_event_begin"}, {"show_space/value/show"}, {}},
      {"unlock_event", "War of the Skies", "WarEvent", {"show_event_begin"}, {"show_war/value/show"}, {}},
      {"unlock_event", "Revolution", "RevolutionEvent", {"show_event_begin"}, {}, {}},
      {"unlock_event", nullptr, nullptr, {"show_event_begin"}, {}, {}},
      {"unlock_rank", nullptr, "ContentRank", {}, {}, {"unlock_leaderboard/action/1"}},
      {"unlock_quests", nullptr, "ContentQuests", {}, {"newest_lose_funnel/action/unlock_quests"}, {}},
      {"unlock_boosts", nullptr, "ContentBoosts", {}, {}, {}},
      {"unlock_spin", nullptr, "ContentSpin", {}, {"newest_lose_funnel/action/unlock_spin"}, {}},
      {"unlock_booster", nullptr, "ContentBooster", {}, {}, {}},
      {"unlock_club", nullptr, "ContentClub", {}, {}, {}},
      {"unlock_nothing", nullptr, nullptr, {}, {}, {}},
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + (c.eventTitle ? c.eventTitle : ""));
    // The event of the previous case is dropped first; otherwise a case without a title would show
    // the last picture instead of an empty tip.
    EventManager::Instance().HoldEventForTesting(RankType::Timed, nullptr);
    if (c.eventTitle) RunTimedEvent(c.eventTitle);
    // All cases share one running game, so the three sizes taken here separate this tip's log
    // entries from those of earlier ones.
    const std::size_t sent = behaviourRecords.All().size();
    const std::size_t logged = testing_support::StatisticsEvents().size();
    const std::size_t tracked = testing_support::AttributionEvents().size();

    UnlockedTipView* tip = OpenTip(c.type);
    ASSERT_NE(tip, nullptr);
    if (c.picture) {
      ASSERT_NE(tip->AnimaObject(), nullptr);
      EXPECT_EQ(tip->AnimaObject()->Name(), c.picture);
      EXPECT_TRUE(tip->AnimaObject()->ActiveInHierarchy());
    } else {
      EXPECT_EQ(tip->AnimaObject(), nullptr);
    }
    // The type doubles as the localization key, so the caption is checked the same way for tips
    // with and without a picture.
    EXPECT_EQ(TipObject("LabelScale").GetComponent<engine::Label>()->Text(), engine::Localization::Get(c.type));
    const std::vector<std::string> names = behaviourRecords.Names();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(sent), names.end()), c.behaviour);
    EXPECT_EQ(Since(testing_support::StatisticsEvents(), logged), c.scene);
    EXPECT_EQ(Since(testing_support::AttributionEvents(), tracked), c.attribution);

    const int destroyed = tipsDestroyed;
    GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlockedTipView);
    host.RunFor(0.2);
    EXPECT_EQ(tipsDestroyed, destroyed + 1) << "its end is announced";
  }
}

TEST_F(FeatureTipWindowsTest, TheRankTipFliesToItsButtonMarksItselfAndStartsTheRankStep) {
  StartGame();
  OpenTip(UnlockedTipView::UNLOCK_RANK);
  engine::GameObject& picture = TipObject("ContentRank");
  // Copied before the tap as the target of the flight; both the picture and the burst are compared
  // with it later.
  const engine::Vec2 marker = TipObject("RankEndPos").transform().LocalPosition();

  host.Tap(ScreenOf(TipObject("CloseBtn")));
  const double tapped = engine::Time::ScaledTime();
  // One step after the tap the button and mask are already hidden, which rules out a second tap,
  // but the tip is not yet marked as shown. That happens when the flight ends.
  host.Step();
  EXPECT_FALSE(TipObject("CloseBtn").ActiveSelf());
  EXPECT_FALSE(TipObject("Mask").ActiveSelf());
  EXPECT_FALSE(CommonDataManager::Instance().HasShowRankTip());
  // Half a second has to outlast FLY_SECONDS, yet end before the window goes, because the burst is
  // still read from it.
  host.RunFor(0.5);

  EXPECT_TRUE(CommonDataManager::Instance().HasShowRankTip());
  EXPECT_EQ(GuideManager_S::Instance().EnterRequests(), std::vector<std::string>{"CheckGuideEnter(23,true)"});
  EXPECT_EQ(closedTips, std::vector<std::string>{"unlock_rank"});
  // Time advances in whole frames, so the arrival is allowed to differ from FLY_SECONDS by 0.05
  // seconds.
  EXPECT_NEAR(closedTipAt - tapped, UnlockedTipView::FLY_SECONDS, 0.05);
  EXPECT_NEAR(picture.transform().LocalPosition().x, marker.x, 0.5f);
  EXPECT_NEAR(picture.transform().LocalPosition().y, marker.y, 0.5f);
  EXPECT_NEAR(picture.transform().LocalScale().x, 0.0f, 1e-3f);
  EXPECT_TRUE(TipObject("EndParticle").GetComponent<engine::ParticleSystem>()->IsAlive()) << "the burst at the button";
  EXPECT_EQ(TipObject("EndParticle").transform().LocalPosition(), marker);

  // The limit of four seconds turns a window that stays open into a failed check below instead of
  // an endless loop.
  while (GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView) && engine::Time::ScaledTime() - tapped < 4.0) {
    host.Step();
  }
  // The delay counts from the end of the flight, when the closing was announced, not from the tap.
  EXPECT_NEAR(engine::Time::ScaledTime() - closedTipAt, UnlockedTipView::CLOSE_DELAY, 0.05);
  host.RunFor(0.2);
  EXPECT_EQ(tipsDestroyed, 1) << "after the close's fade";
}

TEST_F(FeatureTipWindowsTest, TheQuestsTipStartsTheMedalStepOnlyWithTheMedalQuests) {
  StartGame();
  // Both passes fly and announce the closed tip; only the second, with the medal quests on, asks
  // for guide step 54.
  for (bool medalQuests : {false, true}) {
    SCOPED_TRACE(medalQuests);
    GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(medalQuests);
    const std::size_t before = GuideManager_S::Instance().EnterRequests().size();
    UnlockedTipView* tip = OpenTip(UnlockedTipView::UNLOCK_QUESTS);
    ASSERT_NE(tip, nullptr);
    tip->OnCloseView();
    // Two seconds cover both the flight and the delay before the window closes.
    host.RunFor(2.0);
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView));
    const auto& requests = GuideManager_S::Instance().EnterRequests();
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<long>(before), requests.end()),
              medalQuests ? std::vector<std::string>{"CheckGuideEnter(54,true)"} : std::vector<std::string>{});
  }
  EXPECT_EQ(closedTips, (std::vector<std::string>{"unlock_quests", "unlock_quests"}));
}

TEST_F(FeatureTipWindowsTest, AnEmptyTipClosesAtOnceWithoutTellingTheMainScreen) {
  StartGame();
  // Two ways to get an empty tip: a type without content, and the event type while no timed event
  // is running.
  for (const char* type : {"unlock_nothing", UnlockedTipView::UNLOCK_EVENT}) {
    SCOPED_TRACE(type);
    UnlockedTipView* tip = OpenTip(type);
    ASSERT_NE(tip, nullptr);
    tip->OnCloseView();
    // Checked without stepping a frame: with no picture to fly, the close takes effect within the
    // call.
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView));
    // The end of the window is announced only after its fade, so some time has to pass before
    // tipsDestroyed counts it.
    host.RunFor(0.2);
  }
  EXPECT_TRUE(closedTips.empty());
  EXPECT_EQ(tipsDestroyed, 2);
}

TEST_F(FeatureTipWindowsTest, TheCongratulationShowsThePlaneOfItsNotification) {
  StartGame();
  GameUIUtils::OnShowWindow(WindowID::WindowID_CongratulationView);
  // The window is shown first and learns its plane from this notification. The level is boxed as
  // std::int32_t because std::any gives a value back only as the exact type that was put in.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CONGRA_PLANE_LEVEL,
                                                              std::vector<std::any>{std::int32_t{60}});
  auto* view = Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ContragulationView>(
      WindowID::WindowID_CongratulationView);
  ASSERT_NE(view, nullptr);
  engine::GameObject& root = view->gameObject();
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // try to copy it.
  auto object = [&root](const char* name) -> engine::GameObject& { return root.transform().FindDeep(name)->gameObject(); };
  EXPECT_EQ(view->CurrentPlaneLevel(), 60);
  EXPECT_EQ(object("PlaneSprite").GetComponent<engine::Sprite>()->SpriteName(), "plane60");
  EXPECT_EQ(object("PlaneNameLabel").GetComponent<engine::Label>()->Text(), "Skyport One");
  EXPECT_FALSE(object("Effect").ActiveSelf()) << "until the plane's own opening step ends";

  // The opening runs in stages: after 0.3 seconds the bars are full but the flash has not started,
  // and after 0.6 seconds the effect and flash are on.
  host.RunFor(0.3);
  EXPECT_FLOAT_EQ(object("PlaneSpeedSprite").transform().LocalScale().x, 1.0f) << "the top plane's own speed";
  EXPECT_FLOAT_EQ(object("PlaneEarningsSprite").transform().LocalScale().x, 1.0f);
  EXPECT_FALSE(object("FlashParti").GetComponent<engine::ParticleSystem>()->IsAlive());
  host.RunFor(0.3);
  EXPECT_TRUE(object("Effect").ActiveSelf());
  EXPECT_TRUE(object("FlashParti").GetComponent<engine::ParticleSystem>()->IsAlive());

  // A second notification reuses the open window, so the name and both bars have to change from
  // the top plane's values to those of level 1: speed 0.3 and earnings 0.1 of full length.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CONGRA_PLANE_LEVEL,
                                                              std::vector<std::any>{std::int32_t{1}});
  host.RunFor(0.3);
  EXPECT_EQ(object("PlaneNameLabel").GetComponent<engine::Label>()->Text(), "Paper Glider");
  EXPECT_NEAR(object("PlaneSpeedSprite").transform().LocalScale().x, 0.3f, 1e-4f);
  EXPECT_NEAR(object("PlaneEarningsSprite").transform().LocalScale().x, 0.1f, 1e-4f);

  host.Tap(ScreenOf(object("CoolButton")));
  host.RunFor(0.3);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CongratulationView));
}

}  // namespace
