/*
 * Plays the opening tutorial from first line to last in one continuous game, with read lines,
 * buys, drags and taps, checking the step number and the plane list along the way. Each action
 * starts from the board the previous one left, so the order is fixed. The end checks the saved
 * step states and that boxes drop again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "foundation/save/CommonDataManager.h"
#include "quests/GuideID.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Strings = std::vector<std::string>;

class OpeningTutorialTest : public GuideFixture {
 protected:
  void Expect(int id) { ExpectStep(id); }
};

TEST_F(OpeningTutorialTest, ANewPlayerIsLedFromTheFirstLineToTheEndAndBoxesStartAfterwards) {
  StartWithBoxes();

  ReadLine(1, 2);
  ReadLine(2, 3);
  TapBuy();
  Expect(4);
  EXPECT_EQ(PlaneList(), Strings{"L1@0"});
  EXPECT_EQ(CommonDataManager::Instance().GuideBoughtPlane(), 1);
  TapBuy();
  ReadLine(5, 6);
  EXPECT_EQ(PlaneList(), (Strings{"L1@0", "L1@1"}));

  DragCellTo(1, ScreenOfCell(0));
  EXPECT_EQ(PlaneList(), Strings{"L2@0"});
  CloseUnlockWindow();
  ReadLine(7, 8);

  DragCellTo(0, RunwayPoint());
  Expect(10);
  // A star marks the plane sent to the runway: its cell 0 stays listed, and the later tap on that
  // cell turns "L2@0*" back into "L2@0".
  EXPECT_EQ(PlaneList(), (Strings{"L2@0*", "L2@3"}));
  EXPECT_TRUE(CommonDataManager::Instance().GuideOpenedBox());
  EXPECT_FALSE(Sequencer().HadShowInitGuideView());

  host.RunFor(1.0);
  host.Tap(ScreenOfCell(3));
  ReadLine(11, 12);
  host.Tap(ScreenOfCell(0));
  Expect(13);
  host.RunFor(0.5);
  EXPECT_EQ(PlaneList(), (Strings{"L2@0", "L2@3"}));

  DragCellTo(3, ScreenOfCell(0));
  CloseUnlockWindow();
  Expect(14);
  EXPECT_EQ(PlaneList(), Strings{"L3@0"});
  DragCellTo(0, RunwayPoint());

  ASSERT_TRUE(RunUntil([] { return !OverlayShown(); }));
  EXPECT_EQ(PlaneList().front(), "L3@0*");
  EXPECT_TRUE(Sequencer().HadShowInitGuideView());
  EXPECT_FALSE(Sequencer().HadShowGuideView());
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) EXPECT_EQ(SavedState(id), "HadShow") << id;
  // Dragging the plane out led from step 8 straight to 10.
  EXPECT_EQ(SavedState(9), "NoShow");
  EXPECT_TRUE(RunUntil([] { return PlaneList().size() > 1; }, 60.0)) << "present boxes drop again";
}

}  // namespace
}  // namespace guide_testing
