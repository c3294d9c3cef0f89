/*
 * Plays pointer drags on the board and checks where a plane ends up: merged, swapped, moved,
 * launched, refunded or back in its cell. SavePlanes takes level, cell and an optional flying mark
 * before StartGame; PlaneList gives the result in the form L1@0, with a star for a plane in
 * flight. The plane data changes at the drop, while merge pictures, flights across the board and
 * the merge sound follow over later frames, so those checks first run the host for a while.
 */
#include "board/DragPlaneItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BoardViewFixture.h"
#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;
using engine::Vec2;

class DragPlaneItemTest : public BoardViewFixture {
 protected:
  static std::string ToastText() {
    // Without the label the answer is an empty string, so a missing toast fails the comparison
    // instead of crashing the test.
    engine::GameObject* label = engine::GameObject::Find("NoMoreLabel");
    return label ? label->GetComponent<engine::Label>()->Text() : "";
  }
  bool Played(const std::string& clip) const {
    const auto shots = OneShots();
    return std::find(shots.begin(), shots.end(), clip) != shots.end();
  }
  static std::string Coins() {
    BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    return coins.ToString();
  }
};

TEST_F(DragPlaneItemTest, TwoEqualPlanesDroppedOnEachOtherMergeIntoTheTarget) {
  SavePlanes({{1, 0}, {1, 1}});
  StartGame();

  host.Drag(ScreenOfCell(0), ScreenOfCell(1));

  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L2@1"});
  EXPECT_FALSE(Item(0).gameObject().ActiveSelf()) << "the dragged plane's item is hidden";
  EXPECT_EQ(Count(NotifyConst::CMD_ON_RELEASE_PLANE), 1);
  // The list already shows level 2, but the picture changes later, between 0.3 and 0.5 s after the
  // drop.
  host.RunFor(0.3);
  EXPECT_EQ(SpriteOf(Item(1).FlyPlane()), "plane1") << "the merge animation still runs";
  host.RunFor(0.2);
  EXPECT_EQ(SpriteOf(Item(1).FlyPlane()), "plane2");
  EXPECT_FALSE(Played("MergePlane")) << "a new top level plays no merge sound";
}

TEST_F(DragPlaneItemTest, AMergeToAKnownLevelPlaysTheMergeSoundAfterItsAnimation) {
  // The extra plane makes level 2 a known level. Without it the merge would reach a new top level,
  // which plays no merge sound.
  SavePlanes({{1, 0}, {1, 1}, {2, 2}});
  StartGame();

  host.Drag(ScreenOfCell(0), ScreenOfCell(1));
  host.RunFor(0.3);
  EXPECT_FALSE(Played("MergePlane"));
  host.RunFor(0.2);

  EXPECT_TRUE(Played("MergePlane"));
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L2@1", "L2@2"}));
}

TEST_F(DragPlaneItemTest, ADragHighlightsOnlyParkedPlanesOfItsLevelElsewhere) {
  SavePlanes({{3, 0}, {3, 1}, {2, 2}, {3, 4, true}});
  StartGame();

  host.PointerDown(ScreenOfCell(0));
  host.Step();
  // Five moves of 20 units, each with its own frame, keep the drag going while the pointer is
  // down, since the highlights have to be checked before the release.
  for (int i = 1; i <= 5; ++i) {
    host.PointerMove(ScreenOfCell(0) + Vec2{0.0f, -20.0f * static_cast<float>(i)});
    host.Step();
  }
  EXPECT_TRUE(Item(1).ChoosenBg()->ActiveSelf());
  EXPECT_FALSE(Item(0).ChoosenBg()->ActiveSelf()) << "not the dragged plane itself";
  EXPECT_FALSE(Item(2).ChoosenBg()->ActiveSelf()) << "another level";
  EXPECT_FALSE(Item(4).ChoosenBg()->ActiveSelf()) << "a flying plane";

  host.PointerUp(Elsewhere());
  host.RunFor(0.5);
  EXPECT_FALSE(Item(1).ChoosenBg()->ActiveSelf());
}

TEST_F(DragPlaneItemTest, UnequalPlanesSwapAndBothFlyAcross) {
  SavePlanes({{1, 0}, {2, 1}});
  StartGame();

  host.Drag(ScreenOfCell(0), ScreenOfCell(1));

  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L2@0", "L1@1"}));
  EXPECT_TRUE(Played("ExchangePlane"));
  // After 0.15 s the plane is still more than 20 units from its place; after 0.45 s both planes
  // rest at zero.
  host.RunFor(0.15);
  const Vec2 midway = Item(1).FlyPlane()->transform().LocalPosition();
  EXPECT_GT(std::abs(midway.x), 20.0f) << "the former target flies out to the dragged plane's cell";
  host.RunFor(0.3);
  for (int cell : {0, 1}) {
    EXPECT_EQ(Item(cell).FlyPlane()->transform().LocalPosition(), Vec2{}) << cell;
  }
  EXPECT_EQ(SpriteOf(Item(0).FlyPlane()), "plane2");
  EXPECT_EQ(SpriteOf(Item(1).FlyPlane()), "plane1");
}

TEST_F(DragPlaneItemTest, APlaneDroppedOnAFreeCellMovesThere) {
  SavePlanes({{1, 0}});
  StartGame();

  DragCellTo(0, ScreenOfCell(4));

  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L1@4"});
  EXPECT_TRUE(Item(4).gameObject().ActiveSelf());
  // The plane's own record has to follow the move, not just the item that shows it.
  EXPECT_EQ(Item(4).UserOwnedPlane()->OwnedPlanePos, 4);
  EXPECT_EQ(Item(4).FlyPlane()->transform().LocalPosition(), Vec2{});
  EXPECT_FALSE(Item(0).gameObject().ActiveSelf());
  EXPECT_EQ(Count(NotifyConst::CMD_MOVE_PLANE), 1);
}

// Dropped anywhere that is neither a free cell, another plane, the runway nor
// the trash, the plane flies back to its cell in 0.2 s and nothing changes.
class DropGoesBack : public DragPlaneItemTest, public testing::WithParamInterface<const char*> {};

TEST_P(DropGoesBack, ThePlaneReturnsToItsCell) {
  // The second plane has the same level but is in flight, so a drop on its seat must not merge the
  // two.
  SavePlanes({{1, 0}, {1, 1, true}});
  StartGame();
  const std::string where = GetParam();
  const Vec2 to = where == "own cell"      ? ScreenOfCell(0) + Vec2{30.0f, -25.0f}
                  : where == "flying seat" ? ScreenOfCell(1)
                                           : Elsewhere();

  host.Drag(ScreenOfCell(0), to);

  // The plane is still away from its cell right after the release; the 0.25 s below leave room for
  // the whole flight back.
  EXPECT_NE(Item(0).FlyPlane()->transform().LocalPosition(), Vec2{});
  host.RunFor(0.25);
  EXPECT_EQ(Item(0).FlyPlane()->transform().LocalPosition(), Vec2{});
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L1@0", "L1@1*"}));
  EXPECT_EQ(Count(NotifyConst::CMD_ON_RELEASE_PLANE), 1);
}

INSTANTIATE_TEST_SUITE_P(Drops, DropGoesBack, testing::Values("own cell", "flying seat", "elsewhere"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           // Test names may hold only letters, digits and underscores, so "own
                           // cell" becomes own_cell.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(DragPlaneItemTest, ADropOnTheRunwayLaunchesThePlane) {
  SavePlanes({{1, 0}});
  StartGame();

  DragCellTo(0, RunwayGap());

  // A launched plane keeps cell 0 and just gains the flying mark. Its picture object is the one
  // that flies, with its drag component switched off so that it cannot be dragged meanwhile.
  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L1@0*"});
  EXPECT_EQ(Planes().CurrentPlaneInPlay(), 1);
  EXPECT_TRUE(Played("PutPlane"));
  engine::GameObject* fly = Item(0).FlyPlane();
  EXPECT_EQ(SpriteOf(fly), "plane1_f");
  EXPECT_EQ(fly->Tag(), "Untagged");
  EXPECT_FALSE(fly->GetComponent<DragPlaneItem>()->Enabled());
  EXPECT_TRUE(Item(0).BackIcon()->ActiveSelf());
  EXPECT_NE(Flight(0).DoPath(), nullptr);
}

TEST_F(DragPlaneItemTest, AFullTrackRefusesTheLaunchWithAToastAndThePlaneSnapsBack) {
  // Two planes in flight use up the track's limit of 2, so the third has no place.
  SavePlanes({{1, 0, true}, {1, 1, true}, {1, 2}});
  StartGame();
  ASSERT_EQ(Planes().MaxPlaneInPlay(), 2);
  ASSERT_EQ(Planes().CurrentPlaneInPlay(), 2);

  host.Drag(ScreenOfCell(2), RunwayGap());
  // One frame has to be enough here, unlike the timed flight back after other failed drops.
  host.Step();

  EXPECT_EQ(Item(2).FlyPlane()->transform().LocalPosition(), Vec2{}) << "back at once, without a flight";
  EXPECT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView));
  EXPECT_EQ(ToastText(), "No Room On The Airline");
  EXPECT_EQ(Planes().CurrentPlaneInPlay(), 2);
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L1@0*", "L1@1*", "L1@2"}));
  EXPECT_EQ(Count(NotifyConst::CMD_ON_RELEASE_PLANE), 1);
}

TEST_F(DragPlaneItemTest, ATrashedPlaneLeavesTheApronForItsRefund) {
  SavePlanes({{1, 0}, {1, 1}});
  StartGame();
  EXPECT_EQ(Coins(), "20,000");

  DragCellTo(0, TrashPoint());

  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L1@1"});
  EXPECT_EQ(Coins(), "20,010") << "1 % of the level's price of 1,000";
  EXPECT_EQ(Count(NotifyConst::CMD_REMOVE_PLANE), 1);
  EXPECT_EQ(Count(NotifyConst::CMD_ON_RELEASE_PLANE), 1);
  EXPECT_FALSE(Item(0).gameObject().ActiveSelf());
}

TEST_F(DragPlaneItemTest, APauseDuringADragReleasesThePlaneAndFliesItBack) {
  SavePlanes({{1, 0}, {1, 1}});
  StartGame();
  host.PointerDown(ScreenOfCell(0));
  host.Step();
  for (int i = 1; i <= 5; ++i) {
    host.PointerMove(ScreenOfCell(0) + Vec2{25.0f * static_cast<float>(i), -30.0f * static_cast<float>(i)});
    host.Step();
  }
  ASSERT_TRUE(Item(1).ChoosenBg()->ActiveSelf());

  // The pointer is never lifted, so the pause itself must end the drag. The release count below
  // has only a lower bound, which allows more than one announcement.
  host.PauseFor(2.0);
  host.RunFor(0.5);

  EXPECT_GE(Count(NotifyConst::CMD_ON_RELEASE_PLANE), 1);
  EXPECT_EQ(Item(0).FlyPlane()->transform().LocalPosition(), Vec2{});
  EXPECT_FALSE(Item(1).ChoosenBg()->ActiveSelf());
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L1@0", "L1@1"}));
}

// The y axis points up, so the top left corner has the larger y. A point exactly on an edge, such
// as x = -1, counts as outside, while the centre is inside.
TEST(DragPlaneItemRect, TheLaunchRectangleIsOpenOnEveryEdge) {
  const Vec2 topLeft{-1.0f, 1.0f};
  const Vec2 bottomRight{1.0f, -1.0f};
  EXPECT_TRUE(DragPlaneItem::ReleaseInTackRect(topLeft, bottomRight, {0.0f, 0.0f}));
  for (Vec2 edge : {Vec2{-1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, 1.0f}, Vec2{0.0f, -1.0f}}) {
    EXPECT_FALSE(DragPlaneItem::ReleaseInTackRect(topLeft, bottomRight, edge)) << edge.x << "," << edge.y;
  }
}

}  // namespace
