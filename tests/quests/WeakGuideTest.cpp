/*
 * Checks the hint that appears when a player leaves the main screen idle for 15 seconds. The
 * manager counts the idle time and opens the hint window, which picks a merge, a launch or a
 * purchase, or closes itself when none is possible. The first tests run on the game's clock and
 * cover what restarts the count or ends the hint; the parameterised ones set up a board and ask
 * the manager's three checks directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/Airport.h"
#include "board/BoxType.h"
#include "board/PositionManager.h"
#include "board/SceneSwitch.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "quests/WeakGuideManager.h"
#include "quests/WeakGuideView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;
using Hint = WeakGuideView::Hint;

// A spot of the screen that nothing answers (the sky beside the buttons).
constexpr engine::Vec2 kBlankSpot{1040.0f, 1880.0f};

// The real game on a new install: the main window alone, an empty board of
// six cells and 20,000 coins.
class WeakGuideTest : public MainScreenFixture {
 protected:
  // Found by name in the running scene, so StartGame has to come first.
  static WeakGuideManager& Manager() {
    return *engine::GameObject::Find("WeakGuideManager")->GetComponent<WeakGuideManager>();
  }
  static WeakGuideView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<WeakGuideView>(
        WindowID::WindowID_WeakGuideView);
  }
  static bool HintShown() { return GameUIUtils::IsShowWindow(WindowID::WindowID_WeakGuideView); }
  static UserDataManager& Planes() { return *InstanceManager::Instance().UserDataManager(); }
  // A plane (or a box) parked on that cell, as the board view shows it.
  void Park(int cell, int level, BoxType box = BoxType::NoBoxType) {
    Planes().AddPlane(level, box, false, cell, true);
    host.RunFor(0.5);
  }
  // A touch and its release, which start the idle time over.
  void Touch() {
    // Press and release each get a frame of their own, so the game sees both.
    host.PointerDown(kBlankSpot);
    host.Step();
    host.PointerUp(kBlankSpot);
    host.Step();
  }
  // Idles until the hint opens (at most 20 s); the seconds it took.
  double IdleUntilTheHint() {
    double waited = 0.0;
    // Counts frames of 1/60 second. A result near 20 means that no hint came, which fails the
    // callers' comparisons with 14 or 15.
    while (!HintShown() && waited < 20.0) {
      host.Step();
      waited += 1.0 / 60.0;
    }
    return waited;
  }
};

TEST_F(WeakGuideTest, FifteenIdleSecondsBringTheHintAndATouchTakesItAway) {
  StartGame();
  Touch();
  // 14.9 and then 0.2 more seconds put the two checks on either side of the 15 second limit.
  host.RunFor(14.9);
  EXPECT_FALSE(HintShown());
  host.RunFor(0.2);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(View()->ShownHint(), Hint::Buy) << "an empty board with coins for a plane";

  Touch();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(Manager().IsShowWeakGuide());
  EXPECT_NEAR(IdleUntilTheHint(), 15.0, 0.1) << "and again after another 15 s";
}

TEST_F(WeakGuideTest, AnotherWindowKeepsTheIdleTimeAtZero) {
  StartGame();
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainSettingView);
  host.RunFor(20.0);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Manager().TotalTime(), 0.0f);

  GameUIUtils::OnCloseWindow(WindowID::WindowID_MainSettingView);
  host.RunFor(1.0);
  // One of the 15 seconds has already run since the other window closed, so 14 remain.
  EXPECT_NEAR(IdleUntilTheHint(), 14.0, 0.2) << "the count starts once the main window is alone";
}

TEST_F(WeakGuideTest, WithNothingToHintTheWindowClosesItselfAndComesBackEveryFifteenSeconds) {
  StartGame();
  // With an empty board and no coins there is nothing to merge, launch or buy.
  SetCoins(0, 0);
  IdleUntilTheHint();
  ASSERT_TRUE(HintShown());
  // The empty window is still up after 0.05 seconds and must be gone by 0.15.
  host.RunFor(0.05);
  EXPECT_TRUE(HintShown());
  host.RunFor(0.1);
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(Manager().IsShowWeakGuide());
  EXPECT_NEAR(IdleUntilTheHint(), 15.0, 0.2);
}

TEST_F(WeakGuideTest, AShakeOrAPlaneThatLeavesNothingToBuyClosesTheHint) {
  for (std::uint32_t notice : {NotifyConst::CMD_INPUT_SHAKE, NotifyConst::CMD_ADD_PLANE}) {
    SCOPED_TRACE(notice);
    // The hint is closed at the start of a round, so the game is started again and the coins are
    // set back to 1500.
    if (!HintShown()) {
      StartGame();
      SetCoins(1500, 0);
    }
    IdleUntilTheHint();
    ASSERT_EQ(View()->ShownHint(), Hint::Buy);
    if (notice == NotifyConst::CMD_ADD_PLANE) {
      // Ten coins are too few for a plane. The notice is not sent by hand here: parking a real
      // plane has to bring the hint to check again.
      SetCoins(10, 0);
      Park(5, 1);
    } else {
      Varkel::NotificationController::Instance().SendNotification(notice);
      host.RunFor(0.15);
    }
    EXPECT_FALSE(HintShown());
  }
}

TEST_F(WeakGuideTest, AMergeHintDragsFromTheLargerCellOntoTheSmaller) {
  StartGame();
  // Two pairs, parked out of order: level 5 on cells 0 and 1, level 7 on cells 3 and 5. The higher
  // pair wins, so the hand moves from cell 5 to cell 3.
  Park(0, 5);
  Park(3, 7);
  Park(1, 5);
  Park(5, 7);
  IdleUntilTheHint();
  ASSERT_EQ(View()->ShownHint(), Hint::Merge);

  const engine::GameObject& hand = *View()->GetObject("_Hand");
  const auto* move = hand.GetComponent<engine::TweenPosition>();
  const engine::Transform& parent = *hand.transform().Parent();
  const auto& cells = WeakGuideManager::MainAirport()->AirportDic();
  // The hand is drawn beside its target, so its offset is taken off before the tween's local ends
  // are turned into world positions and compared with the cells.
  const engine::Vec2 from = parent.TransformPoint(move->From() - View()->_HandOffset);
  const engine::Vec2 to = parent.TransformPoint(move->To() - View()->_HandOffset);
  EXPECT_NEAR(from.x, cells.at(5)->transform().WorldPosition().x, 1e-4);
  EXPECT_NEAR(from.y, cells.at(5)->transform().WorldPosition().y, 1e-4);
  EXPECT_NEAR(to.x, cells.at(3)->transform().WorldPosition().x, 1e-4);
  EXPECT_NEAR(to.y, cells.at(3)->transform().WorldPosition().y, 1e-4);
  EXPECT_TRUE(hand.ActiveInHierarchy());
}

// One parked plane of the board: its cell, level and arrival.
struct Parked {
  int cell;
  int level;
  BoxType box = BoxType::NoBoxType;
};

struct ChoiceCase {
  const char* name;
  bool eventScene;
  std::vector<Parked> planes;
  bool trackFull;
  double coins;
  Hint hint;
  // The merge's two cells or the launch's cell.
  int pos_1;
  int pos_2;
};

class HintChoice : public WeakGuideTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(HintChoice, PrefersAMergeThenALaunchThenTheBuyButton) {
  const ChoiceCase& c = GetParam();
  StartGame();
  if (c.eventScene) {
    SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
    host.RunFor(4.0);
    ASSERT_FALSE(LevelManager::Instance().IsMainScene());
  }
  // Parked after the scene switch, so that the planes land on the board being tested.
  for (const Parked& plane : c.planes) Park(plane.cell, plane.level, plane.box);
  // Pretends that the track has no room left, which rules out a launch.
  if (c.trackFull) Planes().SetCurrentPlaneInPlay(Planes().MaxPlaneInPlay());
  SetCoins(c.coins, 0);

  // Starts at -2, neither a cell nor the -1 for "none", so a check that leaves its result
  // unwritten is noticed.
  int pos_1 = -2;
  int pos_2 = -2;
  int pos = -2;
  const bool merge = Manager().CheckCanMerge(pos_1, pos_2);
  const bool launch = Manager().CheckCanPut(pos);
  const bool buy = Manager().CheckCanBuy();
  // All three checks are asked each time, and the first that holds decides: merge, then launch,
  // then buy.
  const Hint chosen = merge ? Hint::Merge : launch ? Hint::Launch : buy ? Hint::Buy : Hint::None;

  EXPECT_EQ(chosen, c.hint);
  if (c.hint == Hint::Merge) {
    EXPECT_EQ(pos_1, c.pos_1);
    EXPECT_EQ(pos_2, c.pos_2);
  } else {
    EXPECT_EQ(pos_1, -1);
    EXPECT_EQ(pos_2, -1);
  }
  if (c.hint == Hint::Launch) {
    EXPECT_EQ(pos, c.pos_1);
  }
}

// Merge cells are given smaller first: the tie parks cells 4, 2, 0 and 1, and the first two met
// come back as 2 and 4. Levels 30 on the main board and 15 on the event board are past the merge
// limit, so a lower pair is taken or a launch is hinted. A plane still in its box can neither
// merge nor launch. With the track full, a purchase needs both coins and a free cell; six
// different planes fill the board and leave no hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintChoice,
    testing::Values(
        ChoiceCase{"HighestPairWins", false, {{0, 5}, {1, 5}, {3, 7}, {5, 7}}, false, 20000, Hint::Merge, 3, 5},
        ChoiceCase{"FirstPairMetOnATie", false, {{4, 6}, {2, 6}, {0, 6}, {1, 6}}, false, 20000, Hint::Merge, 2, 4},
        ChoiceCase{"MainTopIsTwentyNine", false, {{0, 30}, {1, 30}, {2, 29}, {3, 29}}, false, 20000, Hint::Merge, 2, 3},
        ChoiceCase{"MainAboveTheTopLaunches", false, {{0, 30}, {1, 30}}, false, 20000, Hint::Launch, 0, -1},
        ChoiceCase{"EventTopIsFourteen", true, {{0, 15}, {1, 15}, {2, 14}, {3, 14}}, false, 20000, Hint::Merge, 2, 3},
        ChoiceCase{"ABoxInThePairLaunchesThePlainOne", false, {{0, 5, BoxType::NormalType}, {1, 5}}, false, 20000,
                   Hint::Launch, 1, -1},
        ChoiceCase{"HighestParkedPlaneLaunches", false, {{0, 3}, {4, 9}, {2, 4}}, false, 20000, Hint::Launch, 4, -1},
        ChoiceCase{"TrackFullStillMerges", false, {{0, 3}, {1, 3}}, true, 20000, Hint::Merge, 0, 1},
        ChoiceCase{"TrackFullBuys", false, {{0, 3}}, true, 20000, Hint::Buy, -1, -1},
        ChoiceCase{"NoCoinsNoHint", false, {{0, 3}}, true, 10, Hint::None, -1, -1},
        ChoiceCase{"NoFreeCellNoHint", false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, true, 20000,
                   Hint::None, -1, -1}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

}  // namespace
