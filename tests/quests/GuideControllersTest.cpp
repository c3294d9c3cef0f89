/*
 * Plays the tutorial's steps with taps and drags on the booted game and checks what a step
 * accepts, what it refuses and what it leaves on the board. Two tests start at step 1; the others
 * write a save through ResumeAt, which boots straight into the step under test. Each waits until a
 * step's entrance has begun before it touches the screen, since input is refused earlier. Results
 * are read back from the board's planes, the current step and the saved flags.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideConst.h"
#include "quests/GuideID.h"
#include "support/AnalyticsRecords.h"

namespace guide_testing {
namespace {

using Strings = std::vector<std::string>;

class GuideControllersTest : public GuideFixture {
 protected:
  // Both saves must be written before the boot, which reads them. With id 6, steps 1 to 5 are
  // saved as done, so 6 is the first one left to show.
  void ResumeAt(int id, const std::vector<SavedPlane>& planes) {
    SaveOpeningDoneUpTo(id);
    SavePlanes(planes);
    StartWithBoxes();
  }
  // One level 1 plane on each of the cells 0 to 5, which leaves no cell for a gift.
  static std::vector<SavedPlane> FullBoard() {
    std::vector<SavedPlane> planes;
    for (int cell = 0; cell < 6; ++cell) planes.push_back({1, cell});
    return planes;
  }
};

TEST_F(GuideControllersTest, NoInputIsOfferedBeforeTheStepsEntranceHasBegun) {
  StartWithBoxes();
  ASSERT_TRUE(WaitForStep(1));

  // No frame may run between this call and the two checks below: the group has been entered, but
  // its step's entrance begins only as frames are stepped.
  ASSERT_TRUE(Sequencer().CheckGuideEnter(GuideConst::SPEED_UP, true));
  EXPECT_FALSE(Sequencer().IsEnterStarted());
  EXPECT_FALSE(Sequencer().CheckGuideLogic(nullptr, SourceOperate::BuyPlane, {}));
  EXPECT_TRUE(WaitForStep(15));
}

TEST_F(GuideControllersTest, ABuyPressDuringAnotherStepIsTheGamesOwnPurchase) {
  ResumeAt(6, {{1, 0}, {1, 1}});
  ASSERT_TRUE(WaitForStep(6));
  // Read before the tap, so that the check compares with whatever value the resumed save holds.
  const int bought = CommonDataManager::Instance().GuideBoughtPlane();

  TapBuy();

  // Two saved planes and the bought one: the purchase went through although the current step asks
  // for a merge.
  EXPECT_EQ(InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Size(), 3u);
  EXPECT_EQ(CommonDataManager::Instance().GuideBoughtPlane(), bought);
  EXPECT_EQ(Sequencer().CurrentGuide(), 6);
}

// While a line is told, a tap beside its panel lands on the dimmed backdrop:
// it neither reaches the game below nor ends the line.
TEST_F(GuideControllersTest, ATapBesideAStoryPanelReachesNothing) {
  StartWithBoxes();
  ASSERT_TRUE(WaitForStep(1));
  host.RunFor(1.0);

  TapBuy();
  host.Tap(ScreenOfCell(5));
  host.RunFor(1.0);

  EXPECT_EQ(InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Size(), 0u);
  EXPECT_EQ(Sequencer().CurrentGuide(), 1);
  TapStoryPanel();
  EXPECT_TRUE(WaitForStep(2)) << "the panel itself still takes the tap";
}

TEST_F(GuideControllersTest, ABuyStepWithoutCoinsTakesThePressAndWaits) {
  ResumeAt(3, {});
  ASSERT_TRUE(WaitForStep(3));
  // The coins are taken away only once the step is up, so it is the press itself that meets the
  // empty purse.
  SetCoins(0.0, 0);

  TapBuy();
  host.RunFor(1.0);

  EXPECT_TRUE(PlaneList().empty());
  EXPECT_EQ(Sequencer().CurrentGuide(), 3);
  SetCoins(1000.0, 0);
  TapBuy();
  EXPECT_TRUE(WaitForStep(4));
  // The same button now works, which shows that the refused press left the step usable. The plane
  // lands in cell 0.
  EXPECT_EQ(PlaneList(), Strings{"L1@0"});
}

TEST_F(GuideControllersTest, ATutorialPurchaseOntoATakenCellGoesToAFreeOneInstead) {
  // Cell 0, where the tutorial's purchase goes on an empty board, is already taken here.
  ResumeAt(3, {{1, 0}});
  ASSERT_TRUE(WaitForStep(3));

  TapBuy();

  ASSERT_TRUE(WaitForStep(4));
  const Strings planes = PlaneList();
  // Must hold before front() is read. Which free cell the new plane took is left open.
  ASSERT_EQ(planes.size(), 2u);
  EXPECT_EQ(planes.front(), "L1@0") << "the plane already there stays";
}

// A drag while a story line is current goes to the first step that takes
// drags, the first merge, which refuses cell 0's plane.
TEST_F(GuideControllersTest, ADragDuringAStoryLineGoesToTheFirstStepThatTakesDrags) {
  ResumeAt(5, {{1, 0}, {1, 1}});
  ASSERT_TRUE(WaitForStep(5));

  DragCellTo(0, ScreenOfCell(1));

  EXPECT_EQ(PlaneList(), (Strings{"L1@0", "L1@1"}));
  EXPECT_EQ(Sequencer().CurrentGuide(), 5);
}

TEST_F(GuideControllersTest, TheMergeStepTakesOnlyTheSecondPlaneOntoAPlane) {
  ResumeAt(6, {{1, 0}, {1, 1}});
  ASSERT_TRUE(WaitForStep(6));

  // Two refusals: first the wrong plane on a matching one, then the right plane on an empty cell.
  DragCellTo(0, ScreenOfCell(1));
  DragCellTo(1, ScreenOfCell(4));
  EXPECT_EQ(PlaneList(), (Strings{"L1@0", "L1@1"}));
  EXPECT_EQ(Sequencer().CurrentGuide(), 6);

  DragCellTo(1, ScreenOfCell(0));
  // Two level 1 planes become one of level 2, in the cell that was dropped on.
  EXPECT_EQ(PlaneList(), Strings{"L2@0"});
  // The next line comes once the new plane's window is closed.
  CloseUnlockWindow();
  EXPECT_TRUE(WaitForStep(7, 8.0));
}

TEST_F(GuideControllersTest, TheLaunchStepLaunchesOnlyCellZerosPlaneInsideTheTrack) {
  ResumeAt(8, {{2, 0}, {1, 1}});
  ASSERT_TRUE(WaitForStep(8));

  // Again one condition is broken at a time: the wrong plane on the runway, then the right plane
  // at a point outside the track.
  DragCellTo(1, RunwayPoint());
  DragCellTo(0, {150.0f, 120.0f});
  EXPECT_EQ(PlaneList(), (Strings{"L2@0", "L1@1"}));
  EXPECT_EQ(Sequencer().CurrentGuide(), 8);

  DragCellTo(0, RunwayPoint());
  EXPECT_EQ(InstanceManager::Instance().UserDataManager()->CurrentPlaneInPlay(), 1);
  EXPECT_TRUE(WaitForStep(10));
  // The launched plane keeps its entry at cell 0 and gains the star. The level 2 plane in cell 3
  // is the gift of step 10, which follows step 8 directly.
  EXPECT_EQ(PlaneList(), (Strings{"L2@0*", "L1@1", "L2@3"}));
  EXPECT_FALSE(Sequencer().HadShowInitGuideView()) << "only the last launch ends the opening tutorial";
}

TEST_F(GuideControllersTest, TheBoxComesOncePerAccount) {
  // Set before the boot, so that step 10 finds the box already taken.
  CommonDataManager::Instance().SetGuideOpenedBox(true);
  ResumeAt(10, {{2, 0, true}});

  ASSERT_TRUE(WaitForStep(11));

  EXPECT_EQ(PlaneList(), Strings{"L2@0*"});
  // A step that gives nothing is still saved as done, so a later start does not stop at it.
  EXPECT_EQ(SavedState(10), "HadShow");
}

TEST_F(GuideControllersTest, TheBoxStepOnAFullBoardEndsAtOnceAndGivesNothing) {
  ResumeAt(10, FullBoard());

  ASSERT_TRUE(WaitForStep(11));

  EXPECT_EQ(PlaneList().size(), 6u);
  // The flag stays clear because no plane was handed out.
  EXPECT_FALSE(CommonDataManager::Instance().GuideOpenedBox());
}

TEST_F(GuideControllersTest, TheBoxGoesToAFreeCellWhenCellThreeIsTaken) {
  // Level 5 marks the plane in cell 3, so it cannot be mistaken for the box's plane.
  ResumeAt(10, {{2, 0, true}, {5, 3}});

  ASSERT_TRUE(WaitForStep(10));

  const Strings planes = PlaneList();
  ASSERT_EQ(planes.size(), 3u);
  EXPECT_EQ(planes[1], "L5@3");
  // Counted rather than searched for, so that a second log of the same box would fail the test.
  int funnel = 0;
  for (const auto& logged : testing_support::StatisticsEvents()) {
    funnel += logged.event == "new_lose_funnel" && logged.parameterValue == "open_box" ? 1 : 0;
  }
  EXPECT_EQ(funnel, 1);
}

TEST_F(GuideControllersTest, ARecallBeforeTheRecallStepIsHeldBackAndTheRecallStepTakesIt) {
  ResumeAt(11, {{2, 0, true}, {2, 3}});
  ASSERT_TRUE(WaitForStep(11));

  host.Tap(ScreenOfCell(0));
  host.RunFor(0.5);
  // The star is still there: the plane kept flying and the tap did not end the story line.
  EXPECT_EQ(PlaneList(), (Strings{"L2@0*", "L2@3"}));
  EXPECT_EQ(Sequencer().CurrentGuide(), 11);

  TapStoryPanel();
  ASSERT_TRUE(WaitForStep(12));
  host.Tap(ScreenOfCell(0));
  host.RunFor(0.5);
  // The star is gone, so the plane is back on its cell. The same tap had no effect one step
  // earlier.
  EXPECT_EQ(PlaneList(), (Strings{"L2@0", "L2@3"}));
  EXPECT_TRUE(WaitForStep(13));
}

}  // namespace
}  // namespace guide_testing
