/*
 * Checks which cells count as free while levels, membership and planes change, and what happens to
 * the planes when a membership ends. The tests set the membership through the fixture's
 * neighbours, save planes to fill the cells and build the board before they call the position
 * manager. Results are read from three places: the free list, the plane inventory and the journal
 * of notifications and log events. The journal is cleared just before the call under test, so its
 * entries belong to that call alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "board/PlayerOwnPlane.h"
#include "engine/random/Random.h"
#include "foundation/save/NativeDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

class PositionManagerTest : public BoardFixture {
 protected:
  std::vector<int> FreeCells() {
    std::vector<int> cells = Positions().EmptyPositionList();
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  // Planes on every cell of `cells`, level by cell, flying where asked.
  void FillBoard(const std::vector<std::pair<int, bool>>& levelsAndFlying) {
    // A plane's place in the vector is its cell, so the thirteenth entry sits on cell 12, the
    // first one past the twelve ordinary cells.
    std::vector<SavedPlane> planes;
    for (int cell = 0; cell < static_cast<int>(levelsAndFlying.size()); ++cell) {
      planes.push_back({levelsAndFlying[cell].first, cell, levelsAndFlying[cell].second});
    }
    SavePlanes(planes);
  }

  std::vector<int> OccupiedCells() {
    std::vector<int> cells;
    for (const auto& [key, plane] : Inventory().UserOwnedPlaneDic()) cells.push_back(plane->OwnedPlanePos);
    // ElementsAre compares in order and the dictionary need not iterate by cell, hence the sort.
    // Two planes on one cell would show up as a repeated number.
    std::sort(cells.begin(), cells.end());
    return cells;
  }
};

TEST_F(PositionManagerTest, TheBoardHasTheUserLevelsCellsAndTheMembersWhileSubscribed) {
  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

  Positions().AddSubscibePos();
  // The second call must add nothing: twelve cells plus two member cells stay 0 to 13.
  Positions().AddSubscibePos();

  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
}

TEST_F(PositionManagerTest, AMemberStartsWithTheExtraCells) {
  // Membership is set before the manager is first asked for, so the extra cells are there from the
  // start: 12 + 3 = 15, the last being 14.
  neighbours->isVip = true;
  neighbours->additionPlanePlot = 3;

  EXPECT_EQ(Positions().EmptyPositionList().size(), 15u);
  EXPECT_EQ(Positions().EmptyPositionList().back(), 14);
}

TEST_F(PositionManagerTest, ALevelUpWhileSubscribedAddsTheNewLastCell) {
  NativeDataManager::Instance().SetUserLevel(2);
  neighbours->isVip = true;
  // The manager is asked for while the saved level is still 2, so the step to level 3 has to reach
  // it through LevelUp.
  Positions();
  NativeDataManager::Instance().SetUserLevel(3);

  Positions().LevelUp(1);

  EXPECT_EQ(Positions().EmptyPositionList().back(), 14);
  EXPECT_EQ(Positions().EmptyPositionList().size(), 15u);
}

TEST_F(PositionManagerTest, CellsLeaveAndReturnOnce) {
  EXPECT_TRUE(Positions().RemoveEmptyPosition(4));
  EXPECT_FALSE(Positions().RemoveEmptyPosition(4));
  EXPECT_FALSE(Positions().RemoveEmptyPosition(40));
  // Cell 0 is still free, so adding it must not list it twice. Cell 4 was taken and comes back
  // once, at the end after 11: the list keeps the order of return, not the order of the cells.
  Positions().AddEmptyPositon(0);
  Positions().MergeToChangePosition(4);
  Positions().MergeToChangePosition(4);

  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 4));
}

TEST_F(PositionManagerTest, ARandomCellIsFreeAndStaysOnTheList) {
  engine::Random::Seed(3);
  for (int cell = 0; cell < 12; ++cell) {
    if (cell != 5 && cell != 9) Positions().RemoveEmptyPosition(cell);
  }

  // Twenty draws leave both cells listed, so a draw reserves nothing; a cell leaves the list only
  // through a separate removal.
  for (int draw = 0; draw < 20; ++draw) {
    const int cell = Positions().GetPosition();
    EXPECT_TRUE(cell == 5 || cell == 9) << cell;
  }
  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(5, 9));

  // The list is handed out by reference, so clearing it here empties the manager's own.
  // GetPosition throws on an empty list, which is why HasEmptyPos should be asked first.
  Positions().EmptyPositionList().clear();
  EXPECT_FALSE(Positions().HasEmptyPos());
  EXPECT_THROW(Positions().GetPosition(), std::logic_error);
}

TEST_F(PositionManagerTest, TheEndOfAMembershipLandsTrashesAndMovesToFitTheSmallerBoard) {
  engine::Random::Seed(11);
  neighbours->isVip = true;
  // Fourteen planes on fourteen cells, the twelve lowest flying.
  FillBoard({{1, true}, {1, true}, {2, true}, {2, true}, {3, true}, {3, true}, {4, true}, {4, true},
             {5, true}, {5, true}, {6, true}, {6, true}, {7, false}, {7, false}});
  BuildBoard();
  ASSERT_EQ(Inventory().CurrentPlaneInPlay(), 12);
  const double coinsBefore = Money().CurrentUserMoney().number;
  neighbours->isVip = false;
  ClearJournal();

  // Fourteen planes must fit on twelve cells. The two level-1 planes on cells 0 and 1 are landed
  // and trashed, then the planes from 13 and 12 move into the freed cells. Two of the twelve
  // flying planes are gone, which leaves ten in play.
  Positions().RemoveSubscibePos();

  EXPECT_THAT(Entries("CMD_PLANE_STATE_CHANGED"),
              ElementsAre("CMD_PLANE_STATE_CHANGED(false,0)", "CMD_PLANE_STATE_CHANGED(false,1)"));
  EXPECT_THAT(Entries("CMD_REMOVE_PLANE"), ElementsAre("CMD_REMOVE_PLANE(0)", "CMD_REMOVE_PLANE(1)"));
  EXPECT_THAT(Entries("LogEventTotal"), ElementsAre("LogEventTotal(vip_end_lose_plane,result,1_7)",
                                                    "LogEventTotal(vip_end_lose_plane,result,1_7)"));
  // The factor is a float widened to double. A plain 0.01 would differ by more than
  // EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number - coinsBefore, 2 * 1000.0 * static_cast<double>(0.01f));
  const auto moves = Entries("CMD_MOVE_PLANE");
  ASSERT_EQ(moves.size(), 2u);
  // Only the start of the entry is compared, which leaves the target cell open; the check of the
  // occupied cells below covers where the planes ended up.
  EXPECT_EQ(moves[0].rfind("CMD_MOVE_PLANE(13,L7@", 0), 0u);
  EXPECT_EQ(moves[1].rfind("CMD_MOVE_PLANE(12,L7@", 0), 0u);
  EXPECT_THAT(OccupiedCells(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_THAT(Positions().EmptyPositionList(), IsEmpty());
  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 10);
  EXPECT_TRUE(Inventory().IsAddMaxPlaneProfit());
  EXPECT_EQ(journal.back(), "CMD_PROFIT_MULTIFY_CHANGED");
}

TEST_F(PositionManagerTest, TheEndOfAMembershipWithOnlyTheMemberCellsFreeMovesNothing) {
  neighbours->isVip = true;
  // Twelve planes fill cells 0 to 11, so just the member cells are free. They vanish with the
  // membership, leaving no free cell and nothing to move.
  FillBoard(std::vector<std::pair<int, bool>>(12, {2, false}));
  BuildBoard();
  neighbours->isVip = false;
  ClearJournal();

  Positions().RemoveSubscibePos();

  EXPECT_THAT(Entries("CMD_MOVE_PLANE"), IsEmpty());
  EXPECT_THAT(Entries("CMD_REMOVE_PLANE"), IsEmpty());
  EXPECT_THAT(Positions().EmptyPositionList(), IsEmpty());
  EXPECT_EQ(Inventory().UserOwnedPlaneDic().Size(), 12u);
}

TEST_F(PositionManagerTest, TheEndOfAMembershipWithThreeMemberCellsMakesRoomForEveryPlane) {
  engine::Random::Seed(5);
  neighbours->isVip = true;
  neighbours->additionPlanePlot = 3;
  FillBoard(std::vector<std::pair<int, bool>>(15, {3, false}));
  BuildBoard();
  neighbours->isVip = false;
  ClearJournal();

  Positions().RemoveSubscibePos();

  // Fifteen planes less twelve cells makes three to trash. Three moves as well show that none of
  // the trashed planes stood on a member cell; otherwise fewer would have to move.
  EXPECT_EQ(Entries("LogEventTotal").size(), 3u);
  EXPECT_EQ(Entries("CMD_MOVE_PLANE").size(), 3u);
  EXPECT_THAT(OccupiedCells(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_THAT(Positions().EmptyPositionList(), IsEmpty());
}

TEST(PlayerOwnPlane, CarriesTheIncomeFactorAsTwoDecimals) {
  UserOwnedPlane plane;
  plane.OwnedPlaneLevel = 9;
  plane.OwnedPlanePos = 4;
  plane.IsInPlay = true;
  plane.TmpSpeed = 1.5;

  const PlayerOwnPlane text(plane);

  EXPECT_EQ(text.TmpSpeed, "1.50");
  EXPECT_EQ(text.ToJson().dump(), R"({"OwnedPlaneLevel":9,"OwnedPlanePos":4,"IsInPlay":true,"TmpSpeed":"1.50"})");
  // A default record holds "1", without the decimals that a converted plane gets.
  EXPECT_EQ(PlayerOwnPlane().TmpSpeed, "1");
}

}  // namespace
}  // namespace board_testing
