/*
 * Plays the flying bonus through in the real game: a spawner on the main view sends it out, a tap
 * opens its window, and a video or diamonds take the offer. The spawner needs its waiting time to
 * pass, a high enough plane, the tutorial's bonus already sent, a loaded video and something to
 * offer. Waiting planes rule out the box offer and a running profit rules out the profit offer,
 * and the tests set these two states to choose what the window shows. Start comes first in each
 * test; no video is loaded until Fill is called, which lets a test decide when the first bonus can
 * come.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/CutScenesModel.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeBonusCounter.h"
#include "rewards/FreeBonusItem.h"
#include "rewards/FreeBonusView.h"
#include "rewards/PathUtil.h"
#include "support/AnalyticsRecords.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

#include "support/WidgetRects.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kWindow = WindowID::WindowID_FreeBonusView;

// The real game on a new install, grown to a board whose highest plane is
// level 6, with the tutorial's flying bonus already sent (unless a test
// wants the first one), and rewarded videos from a scripted network.
class FreeBonusGameTest : public MainScreenFixture {
 protected:
  void Start(bool guideShown = true, int maxPlaneLevel = 6) {
    PlainWindows({WindowID::WindowID_DiamondShopView, WindowID::WindowID_AdLoadingView, WindowID::WindowID_UnlcockView,
                  WindowID::WindowID_UnlockedTipView, WindowID::WindowID_LevelUpView});
    StartGame([guideShown] { CommonDataManager::Instance().SetIsFreeBonusGuideShowed(guideShown); });
    videos.emplace();
    // RewardReports reads this recording, so it has to be switched on before a reward is taken.
    MSTaskManager::Instance().RecordReportsForTesting();
    UserDataManager& planes = *InstanceManager::Instance().UserDataManager();
    // Only ever raises the level; a board that is already higher stays as it is.
    if (maxPlaneLevel > planes.MaxPlaneLevel()) planes.SetPlaneLevel(maxPlaneLevel);
    // The new plane's announcement would lie over the flying bonus.
    for (int round = 0; round < 5; ++round) {
      host.RunFor(0.3);
      for (WindowID id : {WindowID::WindowID_UnlcockView, WindowID::WindowID_UnlockedTipView,
                          WindowID::WindowID_LevelUpView}) {
        // Announcements can open one after another, so they are closed again in each of five
        // rounds, 1.5 seconds in all. One left open would catch the taps meant for the bonus.
        if (GameUIUtils::IsShowWindow(id)) GameUIUtils::OnCloseWindow(id);
      }
    }
    // Records the state of each cut scene asked for, or -1 when the request carries no
    // CutScenesModel, so a wrong request shows up in the list and is not lost.
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_CutScenesView, [this](const GameUIUtils::ContextData& data) {
      auto* model = dynamic_cast<CutScenesModel*>(data.get());
      cutScenes.push_back(model != nullptr ? static_cast<int>(model->State) : -1);
    });
  }
  static FreeBonusCounter& Counter() {
    return *GameUIUtils::GetWindowObject(WindowID::WindowID_MainView)->GetComponent<FreeBonusCounter>();
  }
  static FreeBonusItem* Flying() { return Counter().FlyingItem(); }
  // Null while the window is not open, so tests assert on it before using it.
  static FreeBonusView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<FreeBonusView>(kWindow);
  }
  // The spawner logs each try with its result; the tests ask for "show" and "no fill".
  static int TriesLogged(const std::string& result) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) {
      count += logged.event == "try_show_ufo" && logged.parameterValue == result ? 1 : 0;
    }
    return count;
  }
  // Runs until the spawner's wait has surely passed (at most 89 s).
  void WaitForTheInterval() { host.RunFor(static_cast<double>(Counter().Helper()->NextShowFreeBonusInterval) + 1.2); }
  // Runs until a flying bonus is out (at most the longest wait).
  void WaitForABonus() {
    // 1000 steps of 0.1 s make 100 seconds, beyond the longest wait of 89. Running out is not
    // reported here, so callers assert on Flying afterwards.
    for (int step = 0; step < 1000 && Flying() == nullptr; ++step) host.RunFor(0.1);
  }
  void TapPart(const char* name) {
    host.Tap(ScreenOf(*View()->GetObject(name)));
    // Lets the tap be handled before the caller looks at its effect.
    host.Step(2);
  }
  static int RewardReports(const std::string& report) {
    int count = 0;
    const std::vector<std::string> seenReports = MSTaskManager::Instance().RecordedReports();
    for (const std::string& seen : seenReports) count += seen == report ? 1 : 0;
    return count;
  }
  // SKYPORT_OFFER_SHOTS=<dir> keeps a picture of the screen.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_OFFER_SHOTS", name);
  }
  void OpenWindowFromAFlyingBonus() {
    // Filled before the wait, because without a loaded video the spawner only logs "no fill" and
    // sends nothing.
    videos->Fill();
    WaitForABonus();
    ASSERT_NE(Flying(), nullptr);
    // Leaves the bonus time to fly in, so that the tap lands on it on the screen.
    host.RunFor(2.5);
    host.Tap(ScreenOf(Flying()->gameObject()));
    host.RunFor(0.5);
    ASSERT_NE(View(), nullptr);
  }

  std::optional<testing_support::ScriptedVideoAds> videos;
  const testing_support::BehaviorRecords::Record& LastRecord(const std::string& eventName) const {
    // Searches from the newest record back, so of several events with the same name the latest is
    // returned.
    for (auto it = behaviour.All().rbegin(); it != behaviour.All().rend(); ++it) {
      if (it->event_name == eventName) return *it;
    }
    // Marks the test as failed without stopping it. As a reference must still be returned, the
    // last record stands in for the missing one.
    ADD_FAILURE() << "no " << eventName;
    return behaviour.Last();
  }

  std::vector<int> cutScenes;
};

// ---- The spawner ----

struct GateCase {
  const char* name;
  bool guideShown;
  int maxPlaneLevel;
};

class FreeBonusGate : public FreeBonusGameTest, public testing::WithParamInterface<GateCase> {};

TEST_P(FreeBonusGate, TheMainBoardSendsNothingAndLogsNothingBeforeItsTime) {
  const GateCase& c = GetParam();
  Start(c.guideShown, c.maxPlaneLevel);
  // With a video ready, a missing video cannot be the reason why no bonus comes; what is left is
  // the gate under test.
  videos->Fill();
  // Longer than the longest wait of 89 seconds, so at least one try would have fallen due.
  host.RunFor(95.0);
  EXPECT_EQ(Flying(), nullptr);
  EXPECT_EQ(TriesLogged("show") + TriesLogged("no fill"), 0);
}

// Each case breaks a single condition and keeps the other one met: a level that is too low with
// the tutorial done, then a sufficient level without it.
INSTANTIATE_TEST_SUITE_P(Cases, FreeBonusGate,
                         testing::Values(GateCase{"PlaneLevelFour", true, 4},
                                         GateCase{"TutorialBonusNotSentYet", false, 6}),
                         [](const testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

TEST_F(FreeBonusGameTest, WithoutAVideoItTriesEverySecondAndLogsNoFill) {
  Start();
  WaitForTheInterval();
  const int tries = TriesLogged("no fill");
  EXPECT_GE(tries, 1);
  // One try a second gives three more in this time; the extra 0.05 keeps the third from falling on
  // the edge.
  host.RunFor(3.05);
  EXPECT_EQ(TriesLogged("no fill"), tries + 3);
  EXPECT_EQ(Flying(), nullptr);

  // A failed try does not start the long wait again: the next one, a second later, finds the video
  // and sends the bonus.
  videos->Fill();
  host.RunFor(1.05);
  EXPECT_NE(Flying(), nullptr);
  EXPECT_EQ(TriesLogged("show"), 1);
  EXPECT_EQ(SentCount("ufo_come"), 1);
  EXPECT_EQ(Flying()->gameObject().Name(), "FreeBonusItem(Clone)");
}

TEST_F(FreeBonusGameTest, WithPlanesWaitingAndAProfitRunningNothingComesAndNothingIsLogged) {
  Start();
  videos->Fill();
  // Waiting planes take away the box offer and the running profit takes away the other, so there
  // is nothing left to send. The profit lasts 3600 seconds and so outlives the 95 observed.
  NativeDataManager::Instance().SetWaitToPresentPlane("[3]");
  GameStateManager::Instance().SetCurrentFreeBonus(
      FreeBonusSaveModel{GameStateManager::Instance().CurrentUTCTimeSeconds(), 3600, 2, 1});
  host.RunFor(95.0);
  EXPECT_EQ(Flying(), nullptr);
  EXPECT_EQ(TriesLogged("show") + TriesLogged("no fill"), 0);
}

TEST_F(FreeBonusGameTest, TheBonusCrossesTheTopLeavesAfterThirtySecondsOnceAndFreesTheSpawner) {
  Start();
  videos->Fill();
  WaitForABonus();
  ASSERT_NE(Flying(), nullptr);
  // The reference turns false once the object is destroyed, which lets the test ask about the
  // bonus after it has gone.
  engine::Ref<FreeBonusItem> item(Flying());
  host.RunFor(3.0);
  KeepShot("free-bonus-flying");
  const engine::Vec2 onScreen = ScreenOf(item->gameObject());
  EXPECT_GT(onScreen.y, 1400.0f) << "near the top of the screen";
  EXPECT_GT(onScreen.x, 100.0f);
  EXPECT_LT(onScreen.x, 980.0f);
  int disappeared = 0;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_FREE_BONUS_DISAPPEAR,
      Varkel::NotificationDelegate([&disappeared](const Varkel::Notification&) { ++disappeared; }));

  // Together with the 3.0 seconds above this is 29.8, just short of the thirty; the next 0.4 goes
  // past it. The bonus may be up to 0.1 s older, as WaitForABonus looks only that often, and still
  // fits.
  host.RunFor(26.8);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->IsInDestroy());
  host.RunFor(0.4);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->IsInDestroy());
  EXPECT_EQ(SentCount("ufo_leave"), 1);
  // Arrives while the bonus is already leaving and must not start a second departure, which the
  // single disappearance counted below confirms.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_BONUS_VIEW_CLOSE_DIRECTLY);
  host.RunFor(4.0);
  EXPECT_FALSE(item) << "gone 3.6 s after it began to leave";
  EXPECT_EQ(disappeared, 1);
  // The spawner counts a bonus as out until it has disappeared; with this still true, no further
  // one could be sent.
  EXPECT_FALSE(Counter().IsFreeBonusShow());
}

// Over its whole flight, in and across, the bonus never hides a part of the
// HUD's top rows.
TEST_F(FreeBonusGameTest, TheBonusFliesClearOfTheHud) {
  Start();
  videos->Fill();
  WaitForABonus();
  ASSERT_NE(Flying(), nullptr);
  engine::Ref<FreeBonusItem> item(Flying());
  // 120 samples 0.1 s apart cover up to 12 seconds of flight. The reference is tested each time
  // because the bonus may be gone before the end.
  for (int sample = 0; sample < 120 && item; ++sample) {
    const engine::Rect bonus = testing_support::WorldRect(item->transform().FindDeep("_UFOSpr")->gameObject());
    for (const char* hud : {"MoneyBar", "MoneyIcon", "Userid", "DiamondBtn", "LevelIcon", "ProfitPerSecLabel"}) {
      testing_support::ExpectApart(bonus, testing_support::WorldRect(Hud(hud)),
                                   std::string(hud) + " at " + std::to_string(sample * 0.1) + " s");
    }
    // One overlap usually lasts for many samples, so the first failure ends the loop and keeps the
    // report short.
    if (HasFailure()) break;
    host.RunFor(0.1);
  }
}

TEST_F(FreeBonusGameTest, ATapReportsItsUseTimeOpensTheWindowAndTheBonusLeaves) {
  Start();
  videos->Fill();
  WaitForABonus();
  ASSERT_NE(Flying(), nullptr);
  engine::Ref<FreeBonusItem> item(Flying());
  host.RunFor(10.0);
  host.Tap(ScreenOf(item->gameObject()));
  host.Step(2);

  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(item->IsClicked());
  EXPECT_TRUE(item->IsInDestroy());
  ASSERT_EQ(SentCount("click_ufo"), 1);
  // The use time runs from the bonus coming out to the tap. The tolerance takes in the 0.1 s
  // polling of WaitForABonus and the length of a frame.
  EXPECT_NEAR(LastRecord("click_ufo").use_time, 10.0, 0.5);
}

TEST_F(FreeBonusGameTest, TheMovePathStepsByOneNthAndEndsOnTheEnd) {
  Start();
  const std::vector<engine::Vec2> points = PathUtil::GetMovePath({-0.35f, 0.74f}, {0.35f, 0.74f}, 8);
  ASSERT_EQ(points.size(), 8u);
  const float s = engine::GameObject::Find("UI Root")->transform().LossyScale().x;
  // Both ends are scaled by factors taken from the UI root's scale: s + 0.9 across and s + 1.1
  // upwards.
  const float kx = s - 0.1f + 1.0f;
  const float ky = s + 0.1f + 1.0f;
  EXPECT_FLOAT_EQ(points[0].x, -0.35f * kx);
  for (int i = 1; i < 7; ++i) {
    // The step is one eighth of the way, though eight points have only seven gaps. Point 6 is
    // therefore at -0.35 + 6 * 0.0875 = 0.175 times kx, and the last gap, up to 0.35, is twice as
    // long.
    EXPECT_NEAR(points[static_cast<std::size_t>(i)].x, -0.35f * kx + i * 0.7f * kx / 8.0f, 1e-5) << i;
    const float sway = points[static_cast<std::size_t>(i)].y - 0.74f * ky;
    // Points between the ends sway by a random 0.01 to 0.03, upwards at odd indices and downwards
    // at even ones, so a range is checked and not a value.
    if (i % 2 == 1) {
      EXPECT_TRUE(sway >= 0.01f && sway <= 0.03f) << i;
    } else {
      EXPECT_TRUE(sway >= -0.03f && sway <= -0.01f) << i;
    }
  }
  // The last point is the exact end, with neither a step nor a sway applied.
  EXPECT_FLOAT_EQ(points[7].x, 0.35f * kx);
  EXPECT_FLOAT_EQ(points[7].y, 0.74f * ky);
  EXPECT_EQ(PathUtil::GetMovePath({0.0f, 0.0f}, {0.2f, 0.3f}, 1).size(), 1u);
}

TEST_F(FreeBonusGameTest, ARunningProfitBringsTheFallingCoinsAndItsEndTakesThemAway) {
  Start();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  // A profit of three seconds at rate 2, starting now; the five seconds run below outlast it.
  FreeBonusController::UpdateBonusStatus(FreeBonusSaveModel{now, 3, 2, 1});
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_CoinDownParView));
  host.RunFor(5.0);
  EXPECT_FALSE(GameStateManager::Instance().CurrentFreeBonus().IsProfitType());
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CoinDownParView));
}

// ---- The window ----

TEST_F(FreeBonusGameTest, AVideoTakesTheProfitOfferWithItsCutSceneAndTask) {
  Start();
  // Planes waiting to drop: the offer is the profit row.
  NativeDataManager::Instance().SetWaitToPresentPlane("[3]");
  OpenWindowFromAFlyingBonus();
  ASSERT_TRUE(View()->Controller()->FreeBonusViewModel().IsProfitType());
  EXPECT_EQ(View()->GetObject("_Rate")->GetComponent<engine::Label>()->Text(), "x2");
  EXPECT_TRUE(View()->GetObject("_Profit")->ActiveInHierarchy());
  EXPECT_FALSE(View()->GetObject("_Box")->ActiveInHierarchy());
  KeepShot("free-bonus-window");
  TapPart("_Button_Video_Get");
  host.RunFor(0.5);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_EQ(cutScenes, (std::vector<int>{1}));
  EXPECT_EQ(GameStateManager::Instance().CurrentFreeBonus().Rate, 2);
  // The offer's own length in seconds, which shows that the running profit was taken from the
  // window's row.
  EXPECT_EQ(GameStateManager::Instance().CurrentFreeBonus().Time, 300);
  EXPECT_EQ(RewardReports("MSDoGetFreeBonusRewardTask()"), 1);
  EXPECT_EQ(SentCount("complete_video_ufo"), 1);
}

struct WindowCase {
  const char* name;
  bool videoEndsWithReward;
  bool useDiamonds;
  int diamondsOwned;
  bool granted;
  bool shopOpened;
};

class FreeBonusWindowTake : public FreeBonusGameTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(FreeBonusWindowTake, GrantsTheBoxOfferOnlyForAWatchedVideoOrThreeDiamonds) {
  const WindowCase& c = GetParam();
  Start();
  // A profit running: the offer is the box.
  GameStateManager::Instance().SetCurrentFreeBonus(
      FreeBonusSaveModel{GameStateManager::Instance().CurrentUTCTimeSeconds(), 3600, 2, 1});
  OpenWindowFromAFlyingBonus();
  ASSERT_TRUE(View()->Controller()->FreeBonusViewModel().IsBoxType());
  EXPECT_TRUE(View()->GetObject("_Box")->ActiveInHierarchy());
  EXPECT_EQ(View()->RewardType(), "plane");
  // Set just before the tap, so it governs the play that the video button starts.
  videos->AnswerPlays(c.videoEndsWithReward);
  CurrencyManager::Instance().AddUserDiamond("test", c.diamondsOwned, "");
  // The balance and the log count are taken after the gift and before the tap, so the checks below
  // measure the purchase alone.
  const int diamonds = Diamonds();
  const int logged = LoggedCount("use_gems_for");

  TapPart(c.useDiamonds ? "_Button_Diamond_Get" : "_Button_Video_Get");
  host.RunFor(0.5);

  const auto& waiting = GameStateManager::Instance().WaitToPresentBox();
  // The list may be absent altogether when nothing was granted, so it is tested before its size; a
  // granted box offer holds four entries.
  EXPECT_EQ(waiting && waiting->size() == 4u, c.granted);
  // The window closes only on a grant. After a video closed early or too few diamonds it stays
  // open, so the player can try again.
  EXPECT_EQ(GameUIUtils::IsShowWindow(kWindow), !c.granted);
  EXPECT_EQ(cutScenes.size(), c.granted ? 1u : 0u);
  EXPECT_EQ(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView), c.shopOpened);
  if (c.useDiamonds) {
    EXPECT_EQ(LoggedCount("use_gems_for"), logged + 1) << "logged whatever the outcome";
    // Three diamonds are the price; a refused purchase leaves the balance untouched.
    EXPECT_EQ(Diamonds(), c.granted ? diamonds - 3 : diamonds);
  }
  EXPECT_EQ(RewardReports("MSDoGetFreeBonusRewardTask()"), c.granted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeBonusWindowTake,
    testing::Values(WindowCase{"VideoWatched", true, false, 0, true, false},
                    WindowCase{"VideoClosedEarly", false, false, 0, false, false},
                    WindowCase{"DiamondsEnough", true, true, 5, true, false},
                    WindowCase{"DiamondsShort", true, true, 0, false, true}),
    [](const testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

TEST_F(FreeBonusGameTest, QuitClosesTheWindowAndGrantsNothing) {
  Start();
  OpenWindowFromAFlyingBonus();
  TapPart("_Button_Quit");
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_FALSE(GameStateManager::Instance().CurrentFreeBonus().IsValid());
  EXPECT_TRUE(cutScenes.empty());
}

TEST_F(FreeBonusGameTest, WithoutAVideoTheVideoButtonOpensTheAdLoadingWindow) {
  Start();
  // Opened directly, since without a loaded video no flying bonus would come to open it.
  GameUIUtils::OnShowWindow(kWindow);
  host.RunFor(0.5);
  ASSERT_NE(View(), nullptr);
  TapPart("_Button_Video_Get");
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kWindow));
}

// ---- The tutorial's bonus ----

TEST_F(FreeBonusGameTest, TheTutorialsBonusComesOnceFliesItsPathAndItsWindowGivesAFreeGoldBox) {
  // With the tutorial's bonus not yet sent, the ordinary spawner stays silent, so the bonus seen
  // here can only come from the calls below.
  Start(false, 5);
  Counter().GuideFreeBonus();
  // The second call must change nothing, which the single ufo_come below confirms.
  Counter().GuideFreeBonus();
  ASSERT_NE(Flying(), nullptr);
  EXPECT_TRUE(CommonDataManager::Instance().IsFreeBonusGuideShowed());
  EXPECT_EQ(SentCount("ufo_come"), 1);
  engine::Ref<FreeBonusItem> item(Flying());
  host.Step(2);
  EXPECT_TRUE(item->IsGuideFreeBonus());
  EXPECT_FALSE(item->Tappable()) << "not tappable during its own flight";
  host.RunFor(4.5);
  EXPECT_TRUE(item->Tappable());
  EXPECT_FALSE(Counter().IsGuideShowedFreeBonus());
  // Together with the 4.5 seconds before, this goes well past the thirty after which an ordinary
  // bonus leaves.
  host.RunFor(40.0);
  ASSERT_TRUE(item) << "the tutorial's bonus never times out";
  EXPECT_FALSE(item->IsInDestroy());

  host.Tap(ScreenOf(item->gameObject()));
  host.RunFor(0.5);
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->Controller()->FreeBonusViewModel().IsBoxType());
  const int diamonds = Diamonds();
  // The video button serves as the free claim here: it gives the box at once, without a play and
  // without diamonds.
  TapPart("_Button_Video_Get");
  host.RunFor(0.5);

  EXPECT_EQ(videos->Plays(), 0) << "no video";
  EXPECT_EQ(Diamonds(), diamonds);
  ASSERT_TRUE(GameStateManager::Instance().WaitToPresentBox());
  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox()->size(), 4u);
  const auto& ends = GuideManager_S::Instance().StepEndRequests();
  // Taking the tutorial's box also asks for the ends of guide steps 21 and 22; were these requests
  // missing, the tutorial would not be told that the box was taken.
  EXPECT_NE(std::find(ends.begin(), ends.end(), "CheckGuideStepsEnd(21,false,true)"), ends.end());
  EXPECT_NE(std::find(ends.begin(), ends.end(), "CheckGuideStepsEnd(22,false,false)"), ends.end());
  ASSERT_EQ(SentCount("get_reward_ufo"), 1);
  // The reward is logged under the video method although no video was played.
  EXPECT_EQ(LastRecord("get_reward_ufo").method, "ad");
}

}  // namespace
