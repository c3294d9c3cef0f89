/*
 * Drives the main screen's buttons, the plane shop's tab bar, the card rows of the supplies window
 * and the card level-up window, and reads back labels, sprites, saved values and tutorial
 * requests. Most tests call Start with a Progress, change the running game's data, then tap or
 * send a notification, since the screens read the data again at that moment. The fixtures build on
 * one another: HudButtonsTest gives the start and lookup helpers, CardRowsTest adds the supplies
 * window and CardLevelUpWindowTest the level-up window. The plain TEST cases need no running game;
 * they check static functions or single components under a headless host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "MainScreenFixture.h"
#include "board/AirportController.h"
#include "board/AirportInfoListModel.h"
#include "foundation/BigNumber.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/BehaviorRecords.h"
#include "progression/BuyPlaneBtn.h"
#include "progression/ShopBtn.h"
#include "progression/SwicherBar.h"
#include "progression/PropManager.h"
#include "progression/UpgradeCardItem.h"
#include "progression/CardAnimCtr.h"
#include "progression/CardViewItem.h"
#include "progression/CardLevelUpViewModel.h"
#include "progression/PropCardLevelUpView.h"
#include "engine/ui/Label.h"
#include "progression/UnlockedTipView.h"
#include "quests/GuideManager_S.h"
#include "rewards/AirdropManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastView.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// An apron cell's picture is this wide and tall before the layout's scale.
constexpr float kApronCellSize = 190.0f;

// A save shaped before the start: the main board's highest plane level, the
// generation (a new install, or a store first installed by an older version)
// and whether the scripted tutorial is over.
struct Progress {
  // Start writes this number both as the level reached and as the highest level ever shown.
  int level = 1;
  // When false, Start stores an older version code in the save; when true it leaves the version
  // code alone.
  bool newVersion = true;
  bool tutorialDone = true;
};

class HudButtonsTest : public MainScreenFixture {
 protected:
  // The save is shaped before StartGame, because the start already decides from it which buttons
  // show. Tutorial state is changed in the callback, and only when the tutorial is not over.
  void Start(const Progress& progress) {
    CommonDataManager& saved = CommonDataManager::Instance();
    if (!progress.newVersion) saved.SetVersionCode("1.11.0");
    saved.SetMaxPlaneLevelInMainScene(progress.level);
    // Both maxima get the same number, so the game does not start with a gap between the level
    // reached and the level shown.
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(progress.level);
    // The callback holds progress by reference, so it has to run before Start returns.
    StartGame([&progress] {
      if (progress.tutorialDone) return;
      GuideManager_S& tutorial = GuideManager_S::Instance();
      tutorial.SetHadShowGuideViewForTesting(false);
      // Past the opening tutorial: its lines would keep the taps off the HUD.
      for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) tutorial.SetGuideHadShowForTesting(step);
    });
  }

  // Looks at the whole chain of parents, so a button under a hidden holder counts as not shown
  // even if its own flag is on.
  static bool Shown(const std::string& name) { return Hud(name).ActiveInHierarchy(); }
  static void Send(std::uint32_t id, std::vector<std::any> params = {}) {
    Varkel::NotificationController::Instance().SendNotification(id, std::move(params));
  }
  // Gives a marker text when the toast or its label is missing, so a comparison fails with a
  // readable message instead of a null access.
  static std::string ToastText() {
    auto* toast = dynamic_cast<ToastView*>(Varkel::UICenterMasterManager::Instance()->GetGameWindow(WindowID::WindowID_ToastView));
    return toast != nullptr && toast->NoMoreLabel() != nullptr ? toast->NoMoreLabel()->Text() : "<no toast>";
  }
  static UserDataManager& Planes() { return *InstanceManager::Instance().UserDataManager(); }
  static BuyPlaneBtn& QuickBuy() { return *Hud("BuyPlaneBtn").GetComponent<BuyPlaneBtn>(); }
  // The tap goes to a point on the screen and not to the button's handler, so whatever takes input
  // first at that point gets it. TheTutorialTakesTheTapBeforeAnyBuy depends on this.
  void TapHud(const std::string& name) { host.Tap(ScreenOf(Hud(name))); }
  // SKYPORT_HUD_SHOTS=<dir> keeps a picture of the frame.
  void KeepShot(const std::string& name) {
    engine::OffscreenRenderer renderer;
    testing_support::KeepShot(host.runtime(), "SKYPORT_HUD_SHOTS", name);
  }
  int Sent(const std::string& event) const { return behaviour.Count(event); }
  testing_support::BehaviorRecords behaviour;
};

// The flags stand in the same order as the expectations in the test and the column heads of the
// table. They are all bool, so two swapped values still compile; keep the three places in step.
struct VisibilityCase {
  const char* name;
  Progress progress;
  bool spin, boosts, star, booster, supplies, shop, speedUp, rankLock;
};

class HudVisibilityTest : public HudButtonsTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(HudVisibilityTest, AtStartEachButtonFollowsProgressAndGeneration) {
  const VisibilityCase& c = GetParam();
  Start(c.progress);

  EXPECT_EQ(Shown("_SpinObj"), c.spin);
  EXPECT_EQ(Shown("_BoostsObj"), c.boosts);
  EXPECT_EQ(Shown("_StarBG"), c.star);
  EXPECT_EQ(Shown("_BoosterBtn"), c.booster);
  EXPECT_EQ(Shown("_PropCardBtn"), c.supplies);
  EXPECT_EQ(Shown("_ShopButton"), c.shop);
  EXPECT_EQ(Shown("_AdButton"), c.speedUp);
  EXPECT_EQ(Shown("_RankLockObj"), c.rankLock);
  EXPECT_TRUE(Shown("BuyPlaneBtn"));
  EXPECT_FALSE(Shown("EventPropItem")) << "the event holder stays off the main board";
}

// Several rows sit on both sides of a change: the shop button is missing at level 1 and there at
// 3, spin is missing at 8 and there at 10, boosts are missing at 10 and there at 11. The two rows
// at level 16 differ only in generation: the older store shows the star and the booster, the newer
// one the supplies. The first field becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Progress, HudVisibilityTest,
    testing::Values(
        //                                   spin   boosts star   booster supplies shop   speed  lock
        VisibilityCase{"NewInstall", {1, true, false}, false, false, false, false, false, false, false, false},
        VisibilityCase{"BottomBarAtThree", {3, true, false}, false, false, false, false, false, true, true, true},
        VisibilityCase{"EightNoSpinYetSupplies", {8, true, false}, false, false, false, false, true, true, true, false},
        VisibilityCase{"NineSpinTenNoBoosts", {10, true, false}, true, false, false, false, true, true, true, false},
        VisibilityCase{"ElevenBoosts", {11, true, true}, true, true, false, false, true, true, true, false},
        VisibilityCase{"OlderStoreStarsPastNine", {10, false, false}, true, false, true, false, false, true, true, false},
        VisibilityCase{"OlderStoreStarsAfterTutorial", {4, false, true}, false, false, true, false, false, true, true, false},
        VisibilityCase{"OlderStoreBoosterPastFifteen", {16, false, true}, true, true, true, true, false, true, true, false},
        VisibilityCase{"NewerStoreNoBooster", {16, true, true}, true, true, false, false, true, true, true, false}),
    [](const testing::TestParamInfo<VisibilityCase>& param) { return std::string(param.param.name); });

TEST_F(HudButtonsTest, SpinAndBoostsPopInWhenTheirTipClosesNotWhenTheLevelIsReached) {
  Start({8, true, false});
  // Level 11 is enough for both buttons at a start, as the table above shows, yet reaching it
  // during play must not reveal them.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(11);
  host.Step();
  EXPECT_FALSE(Shown("_SpinObj"));
  EXPECT_FALSE(Shown("_BoostsObj"));

  Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_SPIN)});
  EXPECT_TRUE(Shown("_SpinObj"));
  EXPECT_FALSE(Shown("_BoostsObj"));
  // Read before another frame runs, while the scale has hardly begun to grow; one second later it
  // must have settled at exactly 1.
  EXPECT_LT(Hud("_SpinObj").transform().LocalScale().x, 0.5f) << "pops in from nothing";
  host.RunFor(1.0);
  EXPECT_FLOAT_EQ(Hud("_SpinObj").transform().LocalScale().x, 1.0f);

  Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_BOOSTS)});
  EXPECT_TRUE(Shown("_BoostsObj"));
}

TEST_F(HudButtonsTest, TheRankLockSaysHowToOpenTheLeaderboardAndGoesWithItsTip) {
  Start({4, true, false});
  ASSERT_TRUE(Shown("_RankLockObj"));

  TapHud("_RankLockBtn");
  host.Step(2);
  EXPECT_EQ(ToastText(), "Get Lv.7 plane to unclock");

  // The level is kept in three places. They are brought to 7 together before the tip closes, so
  // the HUD finds them in agreement when the notification makes it look again.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(7);
  Planes().SetPlaneLevel(7);
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(7);
  Send(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW, {std::string(UnlockedTipView::UNLOCK_RANK)});
  EXPECT_FALSE(Shown("_RankLockObj"));
  EXPECT_TRUE(Shown("_RankObj"));
}

TEST_F(HudButtonsTest, QuickBuyWithCoinsExactlyThePriceBuysTheLevelOfItsTable) {
  Start({6, true, true});
  BuyPlaneBtn& buy = QuickBuy();
  ASSERT_EQ(buy.CurrentPlaneLevel(), BuyPlaneBtn::QuickBuyLevel(Planes().MaxPlaneLevel()));
  EXPECT_EQ(Hud("_PlaneSprite").GetComponent<engine::Sprite>()->SpriteName(),
            "plane/plane" + std::to_string(buy.CurrentPlaneLevel()));
  // Copied before the tap, because the purchase raises the price. The coins are set to the same
  // number and units, which tests the edge where having exactly enough still buys.
  const BigNumber price = buy.CurrentPlanePrice();
  SetCoins(price.number, price.units);
  host.Step();
  ASSERT_TRUE(buy.Affordable());
  const std::size_t owned = Planes().UserOwnedPlaneDic().Size();

  TapHud("BuyPlaneBtn");
  host.Step();

  EXPECT_EQ(Planes().UserOwnedPlaneDic().Size(), owned + 1);
  // A number taken from itself leaves exactly 0, so the doubles can be compared without a
  // tolerance.
  EXPECT_EQ(Money().CurrentUserMoney().number, 0.0);
  EXPECT_EQ(Sent("buy_plane_quick"), 1);
  EXPECT_FALSE(buy.Affordable()) << "the price rose and the coins are gone";
  // Two objects with nearly the same name are read here: the picture that dims sits on
  // BuyPlaneBtn, the button with the press effect on _BuyPlaneBtn.
  EXPECT_FLOAT_EQ(Hud("BuyPlaneBtn").GetComponent<engine::Sprite>()->Alpha(), BuyPlaneBtn::DIMMED_ALPHA);
  EXPECT_FALSE(Hud("_BuyPlaneBtn").GetComponent<engine::Button>()->PressScaleEnabled());
}

TEST_F(HudButtonsTest, QuickBuyFollowsANewPlaneLevelAndAPriceChange) {
  Start({4, true, true});
  BuyPlaneBtn& buy = QuickBuy();
  const int before = buy.CurrentPlaneLevel();
  // The new level alone is not expected to move the button; the notification that follows is what
  // makes it choose its level and price again.
  Planes().SetPlaneLevel(9);
  Send(NotifyConst::CMD_UNLOCK_NEW_PLANE);
  EXPECT_EQ(buy.CurrentPlaneLevel(), BuyPlaneBtn::QuickBuyLevel(9));
  // Guards against a pair of levels that share one quick-buy level, where a button that never
  // updated would pass the check above.
  EXPECT_GT(buy.CurrentPlaneLevel(), before);
  EXPECT_EQ(LabelText("_PlanePriceLabel"), Planes().GetPlanePrice(buy.CurrentPlaneLevel()).ToString());
}

TEST_F(HudButtonsTest, AFullApronSaysSoAndBuysNothing) {
  Start({1, true, true});
  PositionManager& positions = *InstanceManager::Instance().PositionManager();
  // The limit of 40 ends the loop even if a tap stops buying, for instance for lack of coins; the
  // assertion below then stops the test.
  for (int tap = 0; tap < 40 && positions.HasEmptyPos(); ++tap) TapHud("BuyPlaneBtn");
  ASSERT_FALSE(positions.HasEmptyPos());
  // Lets the purchases above play out before the planes are counted, so that the last tap is
  // judged on its own.
  host.RunFor(3.0);
  const std::size_t owned = Planes().UserOwnedPlaneDic().Size();
  TapHud("BuyPlaneBtn");
  host.Step(2);
  EXPECT_EQ(ToastText(), "No More Parking Apron");
  EXPECT_EQ(Planes().UserOwnedPlaneDic().Size(), owned);
}

TEST_F(HudButtonsTest, TheTutorialTakesTheTapBeforeAnyBuy) {
  Start({2, true, false});
  // With this set, a tutorial step claims the input. The tap on the buy button then ends as a
  // single logic request, and the number of planes stays the same.
  GuideManager_S::Instance().SetStepTakesInputForTesting(true);
  const std::size_t owned = Planes().UserOwnedPlaneDic().Size();

  TapHud("BuyPlaneBtn");
  host.Step();

  EXPECT_EQ(Planes().UserOwnedPlaneDic().Size(), owned);
  EXPECT_EQ(GuideManager_S::Instance().LogicRequests(), std::vector<std::string>{"CheckGuideLogic(0)"});
}

TEST_F(HudButtonsTest, OneCoinShortLateInTheTutorialShowsTheWayToTheShop) {
  Start({10, true, false});
  // Marks one more step than Start does. With 35 behind it, a tap that cannot pay asks the
  // tutorial to enter step 44.
  GuideManager_S::Instance().SetGuideHadShowForTesting(35);
  BigNumber price = QuickBuy().CurrentPlanePrice();
  // Only the number is lowered and the units are kept, so the shortfall is one of whatever unit
  // the price is given in.
  SetCoins(price.number - 1.0, price.units);
  host.Step();
  const std::size_t owned = Planes().UserOwnedPlaneDic().Size();

  TapHud("BuyPlaneBtn");
  host.Step();

  EXPECT_EQ(Planes().UserOwnedPlaneDic().Size(), owned);
  const auto& entered = GuideManager_S::Instance().EnterRequests();
  // Looks for the request among the others, since the start and the tap may lead to further
  // requests that do not matter here.
  EXPECT_NE(std::find(entered.begin(), entered.end(), "CheckGuideEnter(44,true)"), entered.end());
}

TEST_F(HudButtonsTest, TheFreePlaneCheckRunsAtStartThenAtMostEveryTwentySecondsOfGameTime) {
  Start({3, true, true});
  const FreePlaneController* checks = Hud("ShopBtn").GetComponent<ShopBtn>()->FreePlanes();
  ASSERT_NE(checks, nullptr);
  EXPECT_EQ(checks->Checks(), 1) << "once at start";
  // The bound is 1230 frames, which is 20.5 s at 60 frames a second. The loop stops on the frame
  // of the second check, so the waits below are measured from that check: after 19.5 s there is no
  // third one, after 20.5 s there is.
  for (int frame = 0; frame < 20 * 60 + 30 && checks->Checks() == 1; ++frame) host.Step();
  ASSERT_EQ(checks->Checks(), 2) << "again within 20 s";
  host.RunFor(19.5);
  EXPECT_EQ(checks->Checks(), 2);
  host.RunFor(1.0);
  EXPECT_EQ(checks->Checks(), 3);
}

TEST_F(HudButtonsTest, TheShopButtonOpensThePlaneShopAndEndsItsTutorialSteps) {
  Start({3, true, false});
  TapHud("_ShopButton");
  host.Step();
  // One tap has to end both steps, 31 and 45, whichever of them the player is in.
  const auto& ended = GuideManager_S::Instance().StepEndRequests();
  EXPECT_NE(std::find(ended.begin(), ended.end(), "CheckGuideStepsEnd(31,false,false)"), ended.end());
  EXPECT_NE(std::find(ended.begin(), ended.end(), "CheckGuideStepsEnd(45,false,false)"), ended.end());
}

TEST_F(HudButtonsTest, TheNewPlaneMarkIsSetWhenTheEighthPlaneUnlocks) {
  Start({7, true, false});
  EXPECT_FALSE(Shown("_NewPlaneLogo"));
  // The level is set before the notification, because the mark is decided when the unlock window
  // reports that it closed. The result must be both visible on the button and stored in the save
  // data.
  Planes().SetPlaneLevel(8);
  Send(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_TRUE(Shown("_NewPlaneLogo"));
  EXPECT_TRUE(CommonDataManager::Instance().IsNewPlaneTipShow());
}

TEST_F(HudButtonsTest, ASpeedUpShowsItsTimeLeftPlaysItsMusicAndRaisesTheSpeedBadge) {
  Start({3, true, true});
  EXPECT_FALSE(Shown("_SpeedBg"));
  EXPECT_FALSE(Shown("_ProfitBg"));
  EXPECT_TRUE(Shown("_SpeedSprite"));

  // The time is added first and announced afterwards, so that whoever answers the notification
  // finds time left.
  InstanceManager::Instance().MakeUpTimeManager()->AddSpeedUpTime();
  Send(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
  host.RunFor(1.5);

  EXPECT_TRUE(Shown("_AdTimeLabel"));
  EXPECT_FALSE(Shown("_SpeedSprite"));
  EXPECT_EQ(engine::Audio::Source().Clip(), SoundManager::SPEED_UP_BGM);
  // Five characters beginning with 02: pin the form and the minutes. The seconds are left open
  // because they depend on when the label was last written; 02:15 would pass.
  EXPECT_EQ(LabelText("_AdTimeLabel").size(), 5u);
  EXPECT_EQ(LabelText("_AdTimeLabel").substr(0, 3), "02:");
  EXPECT_TRUE(Shown("_SpeedBg"));
  EXPECT_EQ(LabelText("_SpeedLabel"), "Speed x" + engine::NumberFormat::Fixed(Planes().PlaneSpeedMultiplier(), 2));

  Send(NotifyConst::CMD_SPEED_UP_STOP);
  EXPECT_TRUE(Shown("_SpeedSprite"));
  EXPECT_FALSE(Shown("_AdTimeLabel"));
  EXPECT_NE(engine::Audio::Source().Clip(), SoundManager::SPEED_UP_BGM);
}

TEST_F(HudButtonsTest, TheSuppliesCountdownShowsMinutesAtARefreshThenSeconds) {
  // Both free boxes were claimed; the daily claim was 86400 - 3725 s ago.
  const std::int64_t now = clock->UtcMillis() / 1000;
  // The claim time plus a day lies 3725 s ahead of now, which is 1 h 2 min 5 s. That gives 01:02
  // at the refresh and a text starting with 01:02: once the seconds appear. The list is saved
  // before Start so that the game loads it.
  NativeDataManager::Instance().SetAirdropSaveModelListStr(
      R"([{"freeBoxIndex":0,"enabled":false,"lastGetRewardTime":)" + std::to_string(now - 86400 + 3725) +
      R"(},{"freeBoxIndex":1,"enabled":false,"lastGetRewardTime":0}])");
  Start({8, true, true});
  GameStateManager::Instance().HasSyncTimeSuccess = true;
  // Puts the clock back to the moment the claim time was computed from, so that the frames run by
  // Start do not shorten the 3725 s.
  clock->SetUtcMillis(now * 1000);
  host.Step();
  Send(NotifyConst::CMD_FREE_AIRDROP_REFRESH);
  EXPECT_EQ(LabelText("_CountDownLabel"), "01:02");
  // A little more than a second, so that a timed read happens within the wait. Either 05 or 04 is
  // accepted, since the shown second depends on when that read fell.
  host.RunFor(1.1);
  EXPECT_THAT(LabelText("_CountDownLabel"), testing::MatchesRegex("01:02:0[45]")) << "seconds from the next read on";

  // At the deadline the free boxes come back and the button says so.
  clock->AdvanceSeconds(3725.0);
  // The jump is longer than the time that was left, so the deadline has passed; the wait gives the
  // countdown its next read.
  host.RunFor(1.1);
  EXPECT_TRUE(Shown("_FreeLabel"));
  EXPECT_FALSE(Shown("_CountDownLabel"));
}

TEST_F(HudButtonsTest, TheRightColumnStaysInLineWhileTheLeaderboardButtonGlows) {
  // At level 11 the spin, boosts and leaderboard buttons are all in the column, which the
  // comparison of positions below needs.
  Start({11, true, true});
  host.RunFor(1.0);
  ASSERT_TRUE(Shown("_RankButton"));
  ASSERT_TRUE(Shown("_Effect")) << "the leaderboard was never opened, so its button glows";
  // The column lays itself out again whenever a button comes or goes.
  Send(NotifyConst::CMD_VIP_STATUS_CHANGE);
  host.RunFor(0.5);

  const engine::Vec2 spin = ScreenOf(Hud("_SpinBtn"));
  const engine::Vec2 boosts = ScreenOf(Hud("_BoostsBtn"));
  const engine::Vec2 rank = ScreenOf(Hud("_RankButton"));
  EXPECT_NEAR(rank.x, spin.x, 1.0f) << "the glow behind the button pushed it towards the screen's edge";
  EXPECT_NEAR(boosts.x, spin.x, 1.0f);
  // The signed gaps are compared, so the boosts button must lie midway between the other two; a
  // gap that is merely large enough would not pass.
  EXPECT_NEAR(rank.y - boosts.y, boosts.y - spin.y, 1.0f) << "the buttons stand one step apart";
}

TEST_F(HudButtonsTest, TheButtonsOverTheBoardLeaveEveryApronCellFreeAtEveryBoardSize) {
  Start({16, true, true});
  const engine::Transform& airport = Hud("Airport").transform();
  // Searched for below its own holder, because _RankButton is also the name by which other tests
  // here find the leaderboard button.
  engine::GameObject& timedBoard = Hud("TimelyRankButton").transform().FindDeep("_RankButton")->gameObject();
  const std::vector<std::pair<std::string, engine::GameObject*>> buttons = {
      {"club", &Hud("ClubBtn")}, {"event entry", &Hud("_SpaceEventBtn")}, {"timed board", &timedBoard}};
  AirportController layouts;
  // Each apron size has its own layout and scale, so a button that clears a small apron can still
  // cover a cell of a larger one.
  for (int cells = 6; cells <= 18; ++cells) {
    const auto layout = layouts.LoadAirportInfo(cells);
    ASSERT_NE(layout, nullptr) << cells;
    // Cells are placed by their centre, so half the scaled side is what reaches out from it: 95 at
    // scale 1, 76 at scale 0.8.
    const float half = kApronCellSize * layout->Scale[0] / 2.0f;
    for (const auto& [what, button] : buttons) {
      // The button's picture in the apron's units.
      const auto corners = button->GetComponent<engine::Sprite>()->WorldCorners();
      // Corners 0 and 2 lie opposite each other, which is enough for the whole box. They are
      // turned into the apron's local units because the cells' positions are given in those.
      const engine::Vec2 a = airport.InverseTransformPoint(corners[0]);
      const engine::Vec2 b = airport.InverseTransformPoint(corners[2]);
      for (const AirportInfoModel& cell : layout->airportInfoList) {
        // Two boxes are apart as soon as one axis separates them. The min and max make the order
        // of the corners irrelevant, and touching edges count as apart: a cell at 0 with half 95
        // and a button from 95 to 200 passes.
        const bool apart = std::max(a.x, b.x) <= cell.PositonX - half || std::min(a.x, b.x) >= cell.PositonX + half ||
                           std::max(a.y, b.y) <= cell.PositonY - half || std::min(a.y, b.y) >= cell.PositonY + half;
        EXPECT_TRUE(apart) << "the " << what << " button covers cell " << cell.Name << " of the " << cells
                           << "-cell apron";
      }
    }
  }
}

TEST_F(HudButtonsTest, TheWholeHudDrawsAroundTheBoard) {
  // Of the cases in the visibility table this one shows the most buttons, six of the eight flags,
  // which makes it the fullest picture.
  Start({16, false, true});
  // Set before the status notification, because that is when the member button is decided.
  GameStateManager::Instance().isSubOpen = true;
  Send(NotifyConst::CMD_VIP_STATUS_CHANGE);
  host.RunFor(0.5);
  EXPECT_TRUE(Shown("_MemberBtn"));
  KeepShot("hud_older_store");
}

// The plane shop's tab bar, on a small bar of its own parts.
class SwicherBarTest : public HudButtonsTest {
 protected:
  // The labels and tabs are created before the component is added, so its lookups by name find
  // them however early they run. Part, Tab and On need this call first, since bar is null until
  // then.
  SwicherBar& MakeBar() {
    bar = engine::GameObject::Create("SwicherBar");
    for (const char* name : {"_EquipLockLabel", "_EquipChoosenLabel", "_EquipUnchoosenLabel", "_PlaneUnchoosenLabel",
                             "_PlaneChoosenLabel"}) {
      engine::GameObject::Create(name, bar);
    }
    // The tabs need a sprite because their state is shown, and read by Tab, as a sprite name.
    for (const char* name : {"_PlaneBarBtn", "_EquipBarBtn"}) engine::GameObject::Create(name, bar)->AddComponent<engine::Sprite>();
    return *bar->AddComponent<SwicherBar>();
  }
  engine::GameObject& Part(const char* name) const { return bar->transform().FindDeep(name)->gameObject(); }
  std::string Tab(const char* name) const { return Part(name).GetComponent<engine::Sprite>()->SpriteName(); }
  // Reads the part's own flag and ignores its parents, unlike Shown.
  bool On(const char* name) const { return Part(name).ActiveSelf(); }

  engine::GameObject* bar = nullptr;
  std::vector<CurrentChoosenBar> reported;
};

TEST_F(SwicherBarTest, NoneOpensOnPlanesFirstAndLaterKeepsTheLastTabWithTheStoredCallback) {
  Start({10, true, false});
  SwicherBar& tabs = MakeBar();

  tabs.UpdateSwicherBar(CurrentChoosenBar::None, [this](CurrentChoosenBar tab) { reported.push_back(tab); });
  EXPECT_EQ(tabs.CurrentBar(), CurrentChoosenBar::Plane);
  EXPECT_EQ(Tab("_PlaneBarBtn"), "btnSelect");
  EXPECT_EQ(Tab("_EquipBarBtn"), "btnUnSelect");
  EXPECT_TRUE(On("_PlaneChoosenLabel"));
  EXPECT_TRUE(On("_EquipUnchoosenLabel"));

  tabs.OnClickEquipBar();
  // No callback is passed this time, so the third report below can come only from the one stored
  // by the first call.
  tabs.UpdateSwicherBar(CurrentChoosenBar::None);

  EXPECT_EQ(tabs.CurrentBar(), CurrentChoosenBar::Equipment);
  EXPECT_EQ(Tab("_EquipBarBtn"), "btnSelect");
  EXPECT_TRUE(On("_EquipChoosenLabel"));
  EXPECT_TRUE(On("_PlaneUnchoosenLabel"));
  // The first update turns None into Plane, the click gives Equipment, and the second update keeps
  // Equipment and reports it again. The event counts below follow the same three calls: one for
  // planes, two for equipment.
  EXPECT_EQ(reported, (std::vector<CurrentChoosenBar>{CurrentChoosenBar::Plane, CurrentChoosenBar::Equipment,
                                                       CurrentChoosenBar::Equipment}));
  EXPECT_EQ(Sent("open_plane_shop"), 1);
  EXPECT_EQ(Sent("open_equipment_shop"), 2);
  const auto& ended = GuideManager_S::Instance().StepEndRequests();
  EXPECT_NE(std::find(ended.begin(), ended.end(), "CheckGuideStepsEnd(32,false,false)"), ended.end());
}

TEST_F(SwicherBarTest, TheLockedEquipmentTabSaysHowToOpenIt) {
  // Level 9 is one short of the level 10 plane that the toast asks for, so the equipment tab is
  // still locked.
  Start({9, true, false});
  SwicherBar& tabs = MakeBar();
  tabs.UpdateSwicherBar(CurrentChoosenBar::None, [this](CurrentChoosenBar tab) { reported.push_back(tab); });
  ASSERT_FALSE(tabs.IsEquipmentUnlock());
  EXPECT_EQ(Tab("_EquipBarBtn"), "btnUnlock");
  EXPECT_TRUE(On("_EquipLockLabel"));
  EXPECT_FALSE(On("_EquipUnchoosenLabel"));

  tabs.OnClickEquipBar();
  host.Step(2);

  EXPECT_EQ(tabs.CurrentBar(), CurrentChoosenBar::Plane);
  EXPECT_EQ(ToastText(), "Unclock When You Get One Level 10 Plane");
  // The one report is from the opening update; a refused click must neither switch the tab nor
  // call the callback.
  EXPECT_EQ(reported.size(), 1u);
}

// The card rows of the supplies window, opened from the supplies button.
class CardRowsTest : public HudButtonsTest {
 protected:
  static PropManager& Cards() { return *InstanceManager::Instance().PropManager(); }
  void OpenSupplies() {
    TapHud("_PropCardBtn");
    // The window may need some frames to open. The wait ends as soon as it shows and gives up
    // after 60 frames, and the assertion below then reports the failure.
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView); ++frame) host.Step();
    host.RunFor(0.5);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView));
    // The card page, when the window opened on its airdrops.
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_SuppliesView);
    host.Tap(ScreenOf(window->transform().FindDeep("UpgradeBtn")->gameObject()));
    host.Step(2);
  }
  // The kind is the number at the end of the row's object name. The tests use 1 for TrackProfitUp,
  // 2 for PlaneDiscount and 3 for OfflineTimeUp. The supplies window has to be open.
  static engine::GameObject& RowPart(int kind, const std::string& name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_SuppliesView);
    engine::Transform* row = window->transform().FindDeep("UpgradeCardItem_" + std::to_string(kind));
    engine::Transform* part = row != nullptr ? row->FindDeep(name) : nullptr;
    EXPECT_NE(part, nullptr) << name;
    return part->gameObject();
  }
  static std::string RowText(int kind, const std::string& name) {
    return RowPart(kind, name).GetComponent<engine::Label>()->Text();
  }
  static std::string RowSprite(int kind, const std::string& name) {
    return RowPart(kind, name).GetComponent<engine::Sprite>()->SpriteName();
  }
  // Climbs from 0 until the table has no model for the next level, so it follows the table when
  // levels are added. It gives 0 if there is no level 1, and it relies on the levels having no
  // gaps.
  static int TopLevel(PropType type) {
    int level = 0;
    while (Cards().GetCardModelByTypeAndLevel(type, level + 1)) ++level;
    return level;
  }
  // The card price of the level after the current one. It must not be asked for a card at its top
  // level, because no next model exists there.
  static std::int32_t NextPrice(PropType type) {
    const int level = Cards().GetCardStateByType(type).PropLevel();
    return Cards().GetCardModelByTypeAndLevel(type, level + 1)->PropCardPrice;
  }
};

TEST(CardRowBar, TheBarIsCardsOverThePriceOf150AndFullAtTheTopLevel) {
  EXPECT_FLOAT_EQ(UpgradeCardItem::SliderWidth(3, 6), 75.0f);
  // The plain share would be 9 / 6 * 150 = 225; the width is capped so the bar does not run past
  // its frame.
  EXPECT_FLOAT_EQ(UpgradeCardItem::SliderWidth(9, 6), 150.0f);
  EXPECT_FLOAT_EQ(UpgradeCardItem::SliderWidth(0, 6), 0.0f);
  EXPECT_FLOAT_EQ(UpgradeCardItem::SliderWidth(4, 0), 150.0f) << "top level: no next price to divide by";
}

TEST_F(CardRowsTest, RowsShowCardsBelowAtAndAtTheTopOfTheirPrice) {
  Start({8, true, true});
  const std::int32_t price = NextPrice(PropType::PlaneDiscount);
  // Integer division keeps the count below the price: with a price of 5 the row holds 2 cards and
  // reads 2/5. The three rows are put into their three states before the window opens, so that it
  // is filled from them.
  Cards().AddCard(PropType::PlaneDiscount, price / 2);
  Cards().AddCard(PropType::OfflineTimeUp, NextPrice(PropType::OfflineTimeUp) + 1);
  Cards().GetCardStateByType(PropType::TrackProfitUp).SetPropLevel(TopLevel(PropType::TrackProfitUp));
  OpenSupplies();

  // Below the price: the blue bar at its share, the number, the level-up arrow.
  EXPECT_EQ(RowText(2, "_PropCardNumberLabel"), std::to_string(price / 2) + "/" + std::to_string(price));
  EXPECT_FLOAT_EQ(RowPart(2, "_PropCardNumberSlider").GetComponent<engine::Sprite>()->Width(),
                  UpgradeCardItem::SliderWidth(price / 2, price));
  EXPECT_EQ(RowSprite(2, "_PropCardNumberSlider"), UpgradeCardItem::PROP_CARD_NUMBER_SLIDER_BLUE);
  EXPECT_EQ(RowSprite(2, "_PropCardLevelUpArrow"), UpgradeCardItem::LEVEL_UP_ARROW_BLUE);
  EXPECT_EQ(RowSprite(2, "_LevelUpBtnSprite"), UpgradeCardItem::LEVEL_UP_BTN_OFF);
  EXPECT_EQ(RowSprite(2, "_PropCardSprite"), "Plane Discount/0");
  EXPECT_EQ(RowText(2, "_LevelNowLabel"), "Lv.0");
  EXPECT_EQ(RowText(2, "_LevelTargetLabel"), "Lv.1");

  // Above it: the full bar with its light in place of the share.
  EXPECT_TRUE(RowPart(3, "_PropCardNumberSliderMax").ActiveSelf());
  // The share bar and the full bar exclude each other, so both flags are checked.
  EXPECT_FALSE(RowPart(3, "_PropCardNumberSlider").ActiveSelf());
  EXPECT_EQ(RowSprite(3, "_PropCardLevelUpArrow"), UpgradeCardItem::LEVEL_UP_ARROW_GREEN);
  EXPECT_EQ(RowText(3, "_ValueTargetLabel").back(), 'h') << "the offline card counts hours";

  // The top level: the blue complete button, nothing of a next level.
  EXPECT_EQ(RowSprite(1, "_LevelUpBtnSprite"), UpgradeCardItem::LEVEL_UP_BTN_COMPLETE);
  EXPECT_TRUE(RowPart(1, "_CompleteLabel").ActiveSelf());
  EXPECT_FALSE(RowPart(1, "_LevelTargetLabel").ActiveSelf());
  // A card at the top has no next model to take a level or a value from, so these labels must be
  // off rather than show old text.
  EXPECT_FALSE(RowPart(1, "_ValueTargetLabel").ActiveSelf());
  EXPECT_TRUE(RowPart(1, "_PropCardMax").ActiveSelf());
  EXPECT_EQ(RowPart(1, "BuyBtn_Airline").Name(), "BuyBtn_Airline");
  KeepShot("card_rows");
}

TEST_F(CardRowsTest, ALevelUpShortOfMedalsSaysSoAndTheTrackCardEndsItsTutorialStep) {
  Start({8, true, false});
  // The cards are exactly enough, and the medals are then brought to 0 by adding the negative of
  // what is owned. That leaves the medals as the one reason for the refusal.
  Cards().AddCard(PropType::TrackProfitUp, NextPrice(PropType::TrackProfitUp));
  Cards().AddMedals(-Cards().GetCurrentMedalCount());
  OpenSupplies();
  host.RunFor(3.0);

  host.Tap(ScreenOf(RowPart(1, "BuyBtn_Airline")));
  host.Step(2);

  EXPECT_EQ(ToastText(), "Not enough cards or materials");
  EXPECT_EQ(Cards().GetCardStateByType(PropType::TrackProfitUp).PropLevel(), 0);
  const auto& ended = GuideManager_S::Instance().StepEndRequests();
  // The tutorial step ends with the tap itself, even though the level-up was refused and the card
  // stayed at level 0.
  EXPECT_NE(std::find(ended.begin(), ended.end(), "CheckGuideStepsEnd(47,false,false)"), ended.end());
}

TEST_F(CardRowsTest, ALevelUpWithCardsAndMedalsRaisesTheRowAndAsksForTheLevelUpWindow) {
  Start({8, true, true});
  const std::int32_t price = NextPrice(PropType::PlaneDiscount);
  Cards().AddCard(PropType::PlaneDiscount, price);
  // Cards and medals are both at least what level 1 costs, so the button must be lit before the
  // tap; the assertion after opening confirms it.
  Cards().AddMedals(Cards().GetCardModelByTypeAndLevel(PropType::PlaneDiscount, 1)->PropMedalPrice);
  OpenSupplies();
  ASSERT_EQ(RowSprite(2, "_LevelUpBtnSprite"), UpgradeCardItem::LEVEL_UP_BTN_ON);

  host.Tap(ScreenOf(RowPart(2, "_LevelUpBtn")));

  // No frame is run between the tap and these checks, so the level and the row must change while
  // the tap is handled. The level-up window may take longer and is waited for below.
  EXPECT_EQ(Cards().GetCardStateByType(PropType::PlaneDiscount).PropLevel(), 1);
  EXPECT_EQ(RowText(2, "_LevelNowLabel"), "Lv.1");
  EXPECT_EQ(RowSprite(2, "_PropCardSprite"), "Plane Discount/1");
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView); ++frame) host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView));
}

TEST(CardIconValue, IsTheWholePartOfTheSinglePrecisionValueTimes100ButHoursForTheOfflineCard) {
  // 0.29f is stored slightly below 0.29 and 0.15f slightly above 0.15, so cutting off the fraction
  // gives 28 for one and 15 for the other. Rounding instead would show 29.
  EXPECT_EQ(CardViewItem::ShownValue(PropType::TrackProfitUp, 0.29f), 28) << "0.29f * 100 is 28.999998";
  EXPECT_EQ(CardViewItem::ShownValue(PropType::PlaneDiscount, 0.15f), 15);
  EXPECT_EQ(CardViewItem::ShownValue(PropType::OfflineTimeUp, 2.0f), 2);
  EXPECT_EQ(CardViewItem::ShownValue(PropType::TrackProfitUp, 0.0f), 0);
}

TEST_F(CardRowsTest, TheSettingsCardIconsShowLevelsAndOpenTheCardPage) {
  Start({8, true, true});
  Cards().AddCard(PropType::PlaneDiscount, NextPrice(PropType::PlaneDiscount));
  Cards().AddMedals(Cards().GetCardModelByTypeAndLevel(PropType::PlaneDiscount, 1)->PropMedalPrice);
  // Levels up through the manager and not the row, so that no level-up window is involved before
  // the settings open.
  Cards().LevelUpPropCard(PropType::PlaneDiscount);
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainSettingView);
  host.RunFor(0.5);
  engine::GameObject* settings = GameUIUtils::GetWindowObject(WindowID::WindowID_MainSettingView);
  ASSERT_NE(settings, nullptr);
  engine::Transform* card = settings->transform().FindDeep("Card");
  ASSERT_NE(card, nullptr);
  // The card page is switched on directly, and the frames that follow let its icons fill
  // themselves.
  card->gameObject().SetActive(true);
  host.Step(2);
  // Goes through the numbered item first, because the items share the same part names and a search
  // from the page could find another card's part.
  auto part = [card](int kind, const char* name) -> engine::GameObject& {
    return card->FindDeep("CardViewItem_" + std::to_string(kind))->FindDeep(name)->gameObject();
  };

  EXPECT_TRUE(part(1, "_EmptySprite").ActiveSelf()) << "level 0: only the empty card";
  EXPECT_FALSE(part(1, "_CardDesLabel").ActiveSelf());
  EXPECT_FALSE(part(2, "_EmptySprite").ActiveSelf());
  EXPECT_EQ(part(2, "_CardLevelSprite").GetComponent<engine::Sprite>()->SpriteName(), "NewCard/1");
  // The value comes from the table, so the expected text follows it; a value of 0.15 would read
  // 15%.
  const float value = Cards().GetCurrentCardModelByType(PropType::PlaneDiscount)->PropValue;
  EXPECT_EQ(part(2, "_CardDesLabel").GetComponent<engine::Label>()->Text(),
            std::to_string(CardViewItem::ShownValue(PropType::PlaneDiscount, value)) + "%");

  // The handler is called directly, so this checks where the click leads and not whether the icon
  // receives input.
  card->FindDeep("CardViewItem_2")->gameObject().GetComponent<CardViewItem>()->OnClickCard();
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView); ++frame) host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_SuppliesView));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainSettingView));
}

TEST(CardFlip, FrontAndBackTradeDepthsAndTheCountGoesAboveTheNewFront) {
  engine::HeadlessHost host;
  engine::GameObject* card = engine::GameObject::Create("Card");
  // The two sides start at 5 and 3 with the number above both at 6. One call exchanges the sides'
  // depths and places the number at 4, between them.
  engine::GameObject::Create("_CardForward", card)->AddComponent<engine::Sprite>()->SetDepth(5);
  engine::GameObject::Create("_CardBack", card)->AddComponent<engine::Sprite>()->SetDepth(3);
  auto* number = engine::GameObject::Create("_NumLabel", card)->AddComponent<engine::Label>();
  number->SetDepth(6);

  card->AddComponent<CardAnimCtr>()->SetCardDepth();

  EXPECT_EQ(card->transform().FindDeep("_CardForward")->gameObject().GetComponent<engine::Sprite>()->Depth(), 3);
  EXPECT_EQ(card->transform().FindDeep("_CardBack")->gameObject().GetComponent<engine::Sprite>()->Depth(), 5);
  EXPECT_EQ(number->Depth(), 4);
}

// The card level-up window, driven by its own clip.
class CardLevelUpWindowTest : public CardRowsTest {
 protected:
  // The card type and both levels travel in the view model, so a test can open the window without
  // first levelling up through a row. The result is the window's script, which the callers check
  // for null before using it.
  PropCardLevelUpView* Open(PropType type, int from, int to) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_PropCardLevelUpView, std::make_shared<CardLevelUpViewModel>(type, from, to));
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView); ++frame) host.Step();
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<PropCardLevelUpView>(
        WindowID::WindowID_PropCardLevelUpView);
  }
  // The window must be open: neither it nor the part is checked for null here.
  static engine::GameObject& Part(const char* name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_PropCardLevelUpView);
    return window->transform().FindDeep(name)->gameObject();
  }
  static std::string Text(const char* name) { return Part(name).GetComponent<engine::Label>()->Text(); }
};

TEST_F(CardLevelUpWindowTest, TheClipCountsTheCardsDownTurnsTheCardAndCountsTheValueUp) {
  Start({8, true, true});
  PropCardLevelUpView* view = Open(PropType::PlaneDiscount, 0, 1);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->AnimCtr(), nullptr);
  // The close button stays hidden while the clip plays and must be back once the clip reports that
  // it has been shown.
  EXPECT_FALSE(Part("_CloseBtn").ActiveSelf());
  const auto target = Cards().GetCardModelByTypeAndLevel(PropType::PlaneDiscount, 1);

  host.RunFor(4.0);

  EXPECT_TRUE(view->AnimCtr()->CountDownDone());
  // The window shows the change to level 1, so the price beside the remaining cards is the one for
  // level 2.
  const auto next = Cards().GetCardModelByTypeAndLevel(PropType::PlaneDiscount, 2);
  EXPECT_EQ(Text("_consumeLabel"), std::to_string(Cards().GetCardNum(PropType::PlaneDiscount)) + "/" +
                                       std::to_string(next->PropCardPrice))
      << "the cards left against the next price, as the card's row reads";
  EXPECT_EQ(Part("_cardSprite").GetComponent<engine::Sprite>()->SpriteName(), "Plane Discount/1");
  EXPECT_EQ(Text("_levelLabel"), "1");
  EXPECT_EQ(Text("_startValueLabel"), "0%") << "from the level-0 row, worth 0";
  // Discounts are stored as fractions and shown as percentages, so 0.5 would read 50%; the offline
  // card in the next test is shown without the factor of 100.
  EXPECT_EQ(Text("_targetValueLabel"), engine::NumberFormat::General7(target->PropValue * 100.0f) + "%");
  EXPECT_TRUE(view->IsAnimShowed());
  EXPECT_TRUE(Part("_CloseBtn").ActiveSelf());
  EXPECT_TRUE(Part("_cardPanel").GetComponent<engine::TweenScale>()->IsPlaying()) << "the card pulses";
  EXPECT_EQ(Part("_TitleLabel").GetComponent<engine::Label>()->Text(), "Plane Discount");
  KeepShot("card_level_up");

  host.Tap(ScreenOf(Part("_CloseBtn")));
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView));
}

TEST_F(CardLevelUpWindowTest, ATapOnTheMaskEndsTheCountDownInAboutFiveStepsAndTheOfflineCardCountsHours) {
  Start({8, true, true});
  PropCardLevelUpView* view = Open(PropType::OfflineTimeUp, 0, 1);
  ASSERT_NE(view, nullptr);
  // The tap on the mask comes before any further frames, so nearly the whole count-down still lies
  // ahead and has to be shortened.
  view->OnClickMask();
  EXPECT_GT(view->AnimCtr()->ChangeNum(), 0.0f) << "a few cards never make a step of 0";

  // Well below the 4 s given to the clip in the test above, so it passes only if the tap really
  // hurried the count.
  host.RunFor(0.6);

  EXPECT_TRUE(view->AnimCtr()->CountDownDone());
  EXPECT_TRUE(view->IsAnimShowed());
  const auto row = Cards().GetCardModelByTypeAndLevel(PropType::OfflineTimeUp, 1);
  EXPECT_EQ(Text("_startValueLabel"), "0h");
  EXPECT_EQ(Text("_targetValueLabel"), engine::NumberFormat::General7(row->PropValue) + "h");
}

// The issue's case: 4 cards of a price of 2 and the medals for it. The window
// over the list reads as the list does once the count has run: the cards
// left against the next price, and the value from the old one to the new.
TEST_F(CardRowsTest, TheLevelUpWindowEndsOnWhatTheCardsRowShowsBehindIt) {
  Start({8, true, true});
  const std::int32_t price = NextPrice(PropType::OfflineTimeUp);
  // Tops the cards up to twice the price whatever the save held: with a price of 2 and none owned
  // it adds 4, and the level-up leaves 2.
  Cards().AddCard(PropType::OfflineTimeUp, 2 * price - Cards().GetCardNum(PropType::OfflineTimeUp));
  Cards().AddMedals(Cards().GetCardModelByTypeAndLevel(PropType::OfflineTimeUp, 1)->PropMedalPrice);
  OpenSupplies();
  host.Tap(ScreenOf(RowPart(3, "_LevelUpBtn")));
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView); ++frame) host.Step();
  host.RunFor(4.0);

  engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_PropCardLevelUpView);
  ASSERT_NE(window, nullptr);
  const auto text = [window](const char* name) {
    return window->transform().FindDeep(name)->gameObject().GetComponent<engine::Label>()->Text();
  };
  // The two labels are compared with each other and not with a fixed text, so the window and the
  // row behind it cannot drift apart unnoticed.
  EXPECT_EQ(text("_consumeLabel"), RowText(3, "_PropCardNumberLabel"));
  const auto before = Cards().GetCardModelByTypeAndLevel(PropType::OfflineTimeUp, 0);
  const auto after = Cards().GetCardModelByTypeAndLevel(PropType::OfflineTimeUp, 1);
  // Where the table has no level 0 model the old value counts as 0, so the label reads 0h.
  EXPECT_EQ(text("_startValueLabel"), engine::NumberFormat::General7(before ? before->PropValue : 0.0f) + "h");
  EXPECT_EQ(text("_targetValueLabel"), engine::NumberFormat::General7(after->PropValue) + "h");
  EXPECT_TRUE(window->transform().FindDeep("_targetArrowSprite")->gameObject().ActiveInHierarchy());
}

// A greyed Upgrade button still shows the medal it costs, in grey.
TEST_F(CardRowsTest, AGreyedUpgradeButtonKeepsItsMedalIcon) {
  Start({8, true, true});
  // Brings the medals to 0, which greys the button; the next assertion makes sure of that before
  // the icons are compared.
  Cards().AddMedals(-Cards().GetCurrentMedalCount());
  OpenSupplies();
  ASSERT_EQ(RowSprite(2, "_LevelUpBtnSprite"), UpgradeCardItem::LEVEL_UP_BTN_OFF);
  EXPECT_TRUE(RowPart(2, "_CoinIconSpriteGray").ActiveInHierarchy());
  EXPECT_FALSE(RowPart(2, "_CoinIconSprite").ActiveInHierarchy());
  EXPECT_TRUE(RowPart(2, "_LevelUpNumberLabel").ActiveInHierarchy());
}

TEST_F(CardLevelUpWindowTest, WithoutItsDataTheWindowClosesItself) {
  Start({8, true, true});
  // Opened without a view model. The loop ends when the window shows or after 60 frames, so the
  // test also holds if the window closes before it was seen open.
  GameUIUtils::OnShowWindow(WindowID::WindowID_PropCardLevelUpView);
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView); ++frame) host.Step();
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_PropCardLevelUpView));
}

TEST(CardCountDown, AcceleratedWithFewCardsStillEnds) {
  engine::HeadlessHost host;
  engine::GameObject* anim = engine::GameObject::Create("_anim");
  auto* ctr = anim->AddComponent<CardLevelUpViewAnimCtr>();
  // Counts from level 0 to 1 with 3 cards. The hurry is asked for before the count starts, and it
  // must still apply once it does.
  ctr->InitAnimCtr(0, 1, 3, 0.0f, 2.0f, "Plane Earnings/");
  ctr->Accelerate();
  ctr->StartNumberAnim();
  // The count is split into five steps: 3 / 5 = 0.6. Whole-number division would give 0 here, and
  // the count would never move.
  EXPECT_FLOAT_EQ(ctr->ChangeNum(), 0.6f);
  host.RunFor(0.5);
  EXPECT_TRUE(ctr->CountDownDone());
}

}  // namespace
