/*
 * Checks the board's inventory of planes: merging, swapping, moving, sorting, trashing, adding and
 * spending them, and rebuilding all of it from the save. Tests write a save, build the board,
 * clear the journal, make one change, and compare the exact list of notices with the planes, the
 * free cells and the saved text. These three views must agree after a change, since the board is
 * rebuilt from the save alone. In the lists "L5@3" is a level-5 plane on cell 3, and a star marks
 * one that is flying.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/random/Random.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

class UserDataManagerTest : public BoardFixture {
 protected:
  // The game-state callbacks of planes created and merged and of a new top
  // level go into the journal too.
  void RecordGameStateCallbacks() {
    // The callbacks write into the same journal as the notices, so a single list shows the order
    // between the two. They are added after the board is built and leave its construction out.
    GameStateManager& state = GameStateManager::Instance();
    tokens.push_back(state.OnNewPlaneCreatedAction.Add(
        [this](int level) { journal.push_back("OnNewPlaneCreated(" + std::to_string(level) + ")"); }));
    tokens.push_back(state.OnPlaneMergedAction.Add([this] { journal.push_back("OnPlaneMerged()"); }));
    tokens.push_back(state.OnMaxPlaneLevelChangedAction.Add(
        [this](int level) { journal.push_back("OnMaxPlaneLevelChanged(" + std::to_string(level) + ")"); }));
  }

  engine::Json SavedPlanes() const { return engine::JsonText::Parse(NativeDataManager::Instance().UserOwnedPlaneDic()); }
  engine::Json SavedPriceBook() const { return engine::JsonText::Parse(NativeDataManager::Instance().BoughtPlaneDic()); }

  // Looks the cell up in the list of free cells, so a number that is no cell at all also counts as
  // not free.
  bool IsFree(int cell) {
    const auto& list = Positions().EmptyPositionList();
    return std::find(list.begin(), list.end(), cell) != list.end();
  }

  std::vector<engine::DelegateToken> tokens;
};

TEST_F(UserDataManagerTest, MergeOfEqualLevelsFillsTheTargetCellAndFreesTheSource) {
  // Level 8 has been seen before, so the new level 6 is no first. This keeps the price book and
  // unlock entries out of the journal; the next test covers them.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  SavePlanes({{5, 3}, {5, 7}});
  BuildBoard();
  RecordGameStateCallbacks();
  std::string savedDuringNotice;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_MERGE_PLANE, Varkel::NotificationDelegate([&](const Varkel::Notification&) {
        // Reads the save from inside the notice. The merged plane must already be stored and its
        // source gone when listeners hear of the merge.
        savedDuringNotice = NativeDataManager::Instance().UserOwnedPlaneDic();
      }));
  ClearJournal();

  Inventory().MergePlane(5, 3, 5, 7);

  // The notice carries both planes: the source as it was, still level 5 on cell 3, and the target
  // already raised to 6 on cell 7.
  EXPECT_THAT(journal, ElementsAre("OnNewPlaneCreated(6)", "OnPlaneMerged()", "CMD_MERGE_PLANE(true,L5@3,L6@7)",
                                   "MSDoDailyMergeTask()", "MSDoDailyGetNewPlaneTask(6)", "MSDoAchieveGetPlaneTask(6)",
                                   "TrackFirstOperation(firsttime_merge_plane,6)", "TrackMergeTimes(1)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L6@7"));
  EXPECT_TRUE(IsFree(3));
  EXPECT_FALSE(IsFree(7));
  EXPECT_EQ(Exp().CurrentUserExp(), 60);
  EXPECT_EQ(NativeDataManager::Instance().MaxMergeTime(), 1);
  EXPECT_EQ(savedDuringNotice, R"({"7":{"OwnedPlaneLevel":6,"OwnedPlanePos":7,"IsInPlay":false,"TmpSpeed":1.0}})");
}

TEST_F(UserDataManagerTest, FirstEverLevelExtendsThePriceBookAndUnlocksTheShop) {
  // Two discounts that add up to 0.15, to show that a newly added price is discounted by their
  // sum.
  neighbours->cardEquipDiscount = 0.05f;
  neighbours->planeDiscountCard = 0.1f;
  SavePlanes({{5, 3}, {5, 7}});
  BuildBoard();
  // A free plane of level 4 is on offer. The merge lifts the highest level for sale from 3 to 4,
  // and the offer must be gone afterwards.
  GameStateManager::Instance().SetFreePlaneLevel(4);
  RecordGameStateCallbacks();
  ASSERT_EQ(Inventory().MaxCanBuyPlaneLevel(), 3);
  ASSERT_EQ(Inventory().BoughtPlaneDic().Size(), 5u);
  ClearJournal();

  Inventory().MergePlane(5, 3, 5, 7);

  EXPECT_THAT(journal,
              ElementsAre("OnNewPlaneCreated(6)", "OnPlaneMerged()", "CMD_MERGE_PLANE(true,L5@3,L6@7)",
                          "MSDoDailyMergeTask()", "MSDoDailyGetNewPlaneTask(6)", "MSDoAchieveGetPlaneTask(6)",
                          "TrackLevelEvent(6)", "TrackUnlockNewPlane(6)", "StartLevel(6)", "OnMaxPlaneLevelChange(6)",
                          "OnMaxPlaneLevelChanged(6)", "CMD_UNLOCK_NEW_PLANE", "CMD_FREE_PLANE_STATE_CHANGE",
                          "TrackFirstOperation(firsttime_merge_plane,6)", "TrackMergeTimes(1)"));
  // Reaching a level and being allowed to buy it are separate: the top level is now 6, while the
  // shop sells up to 4.
  EXPECT_EQ(Inventory().MaxPlaneLevel(), 6);
  EXPECT_EQ(Inventory().MaxCanBuyPlaneLevel(), 4);
  const auto& book = Inventory().BoughtPlaneDic();
  ASSERT_EQ(book.Size(), 6u);
  const BoughtPlaneModel& six = *book.At("6");
  // 6000 x 0.85 = 5100 for the new entry, while level 5, which was in the book before, keeps its
  // 5000. The factor is calculated in float and widened afterwards, as the comparison leaves
  // hardly any room for rounding.
  EXPECT_DOUBLE_EQ(six.CurrentPrice.number, 6000.0 * static_cast<double>(1.0f - (0.05f + 0.1f)));
  EXPECT_TRUE(six.IsEverShow);
  // Level 6 has been shown but cannot be bought yet; levels 1 to 4 can, and level 5 cannot either.
  EXPECT_FALSE(six.IsUnlock);
  EXPECT_DOUBLE_EQ(book.At("5")->CurrentPrice.number, 5000.0);
  for (const char* level : {"1", "2", "3", "4"}) EXPECT_TRUE(book.At(level)->IsUnlock) << level;
  EXPECT_FALSE(book.At("5")->IsUnlock);
  EXPECT_EQ(SavedPriceBook()["6"]["IsUnlock"], false);
  EXPECT_EQ(SavedPriceBook()["4"]["IsUnlock"], true);
  EXPECT_EQ(NativeDataManager::Instance().MaxPlaneLevelEverShow(), 6);
  EXPECT_EQ(CommonDataManager::Instance().MaxPlaneLevelInMainScene(), 6);
  EXPECT_FALSE(GameStateManager::Instance().IsFreePlaneValid());
}

TEST_F(UserDataManagerTest, MergeReachingTheTopLevelCountsATopPlane) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  SavePlanes({{7, 0}, {7, 1}, {8, 2}});
  BuildBoard();
  ASSERT_EQ(Inventory().OwnedMaxLevelPlaneNum(), 1);
  ClearJournal();

  // Two planes of level 7 make one of level 8, the top of this table, so the count of top planes
  // goes from 1 to 2.
  Inventory().MergePlane(7, 0, 7, 1);

  EXPECT_EQ(Inventory().OwnedMaxLevelPlaneNum(), 2);
  // Entries matches the beginning of a journal line, so the shortened name finds the full notice.
  EXPECT_THAT(Entries("CMD_OWNED_30Level"), ElementsAre("CMD_OWNED_30Level_PLANE_NUM_CHANGED"));
  EXPECT_TRUE(Inventory().MaxsisPlaneEverShow());
}

TEST_F(UserDataManagerTest, MergeByAPlayerFromAnOlderVersionIsLogged) {
  // A version code in the save that differs from the running game's makes the merge log an extra
  // event, and it does so before any other entry.
  CommonDataManager::Instance().SetVersionCode("0.9.0");
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  SavePlanes({{2, 0}, {2, 1}});
  BuildBoard();
  ClearJournal();

  Inventory().MergePlane(2, 0, 2, 1);

  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "LogEventByScene(updateuser_merge,action,times)");
}

TEST_F(UserDataManagerTest, UnequalLevelsSwapKeepingCellsAndFlyingStates) {
  SavePlanes({{4, 2, true}, {6, 5}});
  BuildBoard();
  ClearJournal();

  // Levels 4 and 6 cannot merge, so they change places. The flying state stays with the cell: cell
  // 2 was flying with level 4 and is flying with level 6 afterwards.
  Inventory().MergePlane(4, 2, 6, 5);

  EXPECT_THAT(journal, ElementsAre("CMD_MERGE_PLANE(false,L6@2*,L4@5)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L6@2*", "L4@5"));
  EXPECT_EQ(SavedPlanes()["2"]["OwnedPlaneLevel"], 6);
  // A swap earns no experience and does not count as a merge.
  EXPECT_EQ(Exp().CurrentUserExp(), 0);
  EXPECT_EQ(NativeDataManager::Instance().MaxMergeTime(), 0);
}

TEST_F(UserDataManagerTest, TwoTopLevelPlanesSwapAndReplaceTheShownToast) {
  SavePlanes({{8, 0}, {8, 1}});
  BuildBoard();
  neighbours->toastShowing = true;
  ClearJournal();

  // There is no level 9 to merge into, so two equal planes of level 8 take the swap path, with
  // false in the notice. The toast on display is closed before the new one is shown.
  Inventory().MergePlane(8, 0, 8, 1);

  EXPECT_THAT(journal, ElementsAre("CMD_MERGE_PLANE(false,L8@0,L8@1)", "CloseToast()",
                                   "ShowToast(No Higher-level Planes \n More In Future Versions)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L8@0", "L8@1"));
}

TEST_F(UserDataManagerTest, MergeOfACellWithoutAPlaneIsRefused) {
  SavePlanes({{3, 0}});
  BuildBoard();
  ClearJournal();
  engine::LogCapture log;

  // The first call names an empty target cell and the second the same cell twice. The second
  // matters because merging a plane with itself would otherwise turn one plane into a higher one.
  // Each logs one error and changes nothing.
  Inventory().MergePlane(3, 0, 3, 4);
  Inventory().MergePlane(3, 0, 3, 0);

  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(PlaneList(), ElementsAre("L3@0"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(UserDataManagerTest, MoveTakesTheTargetCellAndFreesTheSource) {
  SavePlanes({{3, 0}, {2, 1}});
  BuildBoard();
  ClearJournal();

  Inventory().MovePlane(3, 0, 4);

  // The notice gives the old cell and the plane already on its new one, so a listener can find the
  // view to move.
  EXPECT_THAT(journal, ElementsAre("CMD_MOVE_PLANE(0,L3@4)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L2@1", "L3@4"));
  EXPECT_TRUE(IsFree(0));
  EXPECT_FALSE(IsFree(4));
  // The key in the save and the position inside the entry must name the same cell, and the old key
  // has to disappear.
  EXPECT_EQ(SavedPlanes()["4"]["OwnedPlanePos"], 4);
  EXPECT_FALSE(SavedPlanes().contains("0"));
}

TEST_F(UserDataManagerTest, SortSeatsTheHighestLevelsFromCellZeroKeepingTheOrderOfEqualOnes) {
  SavePlanes({{3, 5}, {7, 2, true}, {7, 9}, {1, 0}});
  BuildBoard();
  // Holds on to the two plane objects themselves, to show that sorting gives them new cells
  // instead of making new planes.
  const auto fromCell2 = *Inventory().UserOwnedPlaneDic().Find("2");
  const auto fromCell9 = *Inventory().UserOwnedPlaneDic().Find("9");
  ClearJournal();

  Inventory().SortPlane();

  // Both planes of level 7 come before the 3 and the 1. Between themselves they keep the order of
  // the save, so the one from cell 2 takes cell 0 and the one from cell 9 takes cell 1. The flying
  // state goes along with its plane here, unlike in a swap.
  EXPECT_THAT(PlaneList(), ElementsAre("L7@0*", "L7@1", "L3@2", "L1@3"));
  EXPECT_EQ(fromCell2->OwnedPlanePos, 0);
  EXPECT_EQ(fromCell9->OwnedPlanePos, 1);
  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11));
  // Sorting sends no notice, so whoever shows the planes has to be updated separately.
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(SavedPlanes()["0"]["OwnedPlaneLevel"], 7);
  EXPECT_EQ(SavedPlanes()["3"]["OwnedPlaneLevel"], 1);
}

// price counts only when inPriceBook is true; otherwise the refund comes from the level's initial
// price in the table.
struct TrashCase {
  const char* name;
  int level;
  bool inPriceBook;
  double price;
  double refund;
};

void PrintTo(const TrashCase& c, std::ostream* out) { *out << c.name; }

class TrashRefunds : public UserDataManagerTest, public testing::WithParamInterface<TrashCase> {};

TEST_P(TrashRefunds, OnePercentOfTheCurrentPriceOrTenPercentOfTheInitialOne) {
  const TrashCase& c = GetParam();
  SavePlanes({{2, 0}});
  BuildBoard();
  if (c.inPriceBook) {
    // Sets the price to 1000, away from the initial 2000 of level 2, so that the refund shows
    // which of the two it was taken from.
    Inventory().BoughtPlaneDic().At(std::to_string(c.level))->CurrentPrice.SetNumber(c.price);
  } else {
    ASSERT_FALSE(Inventory().BoughtPlaneDic().Contains(std::to_string(c.level)));
  }
  Inventory().AddPlane(c.level, BoxType::NormalType, false, 5, true);
  // Read after the plane was added, so the difference is the refund alone.
  const double before = Money().CurrentUserMoney().number;
  ClearJournal();

  Inventory().TrashPlane(**Inventory().UserOwnedPlaneDic().Find("5"));

  EXPECT_THAT(journal, ElementsAre("CMD_REMOVE_PLANE(5)", "CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM",
                                   "CMD_TOTAL_MONEY_CHANGED", "TotalEarningsChange()"));
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().number - before, c.refund);
  EXPECT_TRUE(IsFree(5));
  EXPECT_THAT(PlaneList(), ElementsAre("L2@0"));
}

// The refunds are 1000 x 0.01 = 10 and 7000 x 0.1 = 700. The rates are floats widened to double,
// and 0.01f is slightly below 0.01, which gives about 9.9999998; a plain 10.0 would fail the
// comparison.
INSTANTIATE_TEST_SUITE_P(
    Levels, TrashRefunds,
    testing::Values(TrashCase{"PriceRisenTo1000", 2, true, 1000.0, 1000.0 * static_cast<double>(0.01f)},
                    TrashCase{"LevelWithoutPrice", 7, false, 0.0, 7000.0 * static_cast<double>(0.1f)}),
    [](const testing::TestParamInfo<TrashCase>& param) { return std::string(param.param.name); });

// Earlier builds could save a tap boost's doubled factor for good; such a
// save heals at the next start.
TEST_F(UserDataManagerTest, APlaneReadFromASaveStartsAtTheNormalIncomeFactor) {
  SavePlanesText(R"({"3":{"OwnedPlaneLevel":2,"OwnedPlanePos":3,"IsInPlay":true,"TmpSpeed":4.0}})");

  BuildBoard();

  EXPECT_DOUBLE_EQ(Inventory().UserOwnedPlaneDic().At("3")->TmpSpeed, 1.0);
  // The corrected factor is written back while the board is being built, without waiting for the
  // next change of a plane.
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedPlaneDic(),
            R"({"3":{"OwnedPlaneLevel":2,"OwnedPlanePos":3,"IsInPlay":true,"TmpSpeed":1.0}})");
}

TEST_F(UserDataManagerTest, ConstructionDropsPlanesOffTheBoardOrOnATakenCell) {
  // Written as raw text because the entries contradict themselves: cell 20 is beyond the twelve
  // cells, and the entry with key "5" claims cell 3, which the first entry has already taken. The
  // earlier entry keeps the cell.
  SavePlanesText(R"({"3":{"OwnedPlaneLevel":2,"OwnedPlanePos":3,"IsInPlay":false,"TmpSpeed":1.0},)"
                 R"("20":{"OwnedPlaneLevel":6,"OwnedPlanePos":20,"IsInPlay":true,"TmpSpeed":1.0},)"
                 R"("5":{"OwnedPlaneLevel":7,"OwnedPlanePos":3,"IsInPlay":false,"TmpSpeed":1.0}})");

  BuildBoard();

  EXPECT_THAT(PlaneList(), ElementsAre("L2@3"));
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedPlaneDic(),
            R"({"3":{"OwnedPlaneLevel":2,"OwnedPlanePos":3,"IsInPlay":false,"TmpSpeed":1.0}})");
  // Dropped planes leave no trace in the totals: neither the levels 6 and 7 nor the flying plane
  // on cell 20 is counted.
  EXPECT_EQ(Inventory().MaxPlaneLevel(), 2);
  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 0);
  EXPECT_FALSE(IsFree(3));
  EXPECT_TRUE(IsFree(5));
}

TEST_F(UserDataManagerTest, ASavedLevelTheTableDoesNotHaveIsKeptAtTheNearestLevelWithAClearError) {
  engine::LogCapture log;
  // The levels below are placed relative to the table's top, so they stay out of range whatever
  // its length.
  const int top = GameStateManager::Instance().MaxPlaneLevel();
  SavePlanesText(R"({"0":{"OwnedPlaneLevel":)" + std::to_string(top + 140) +
                 R"(,"OwnedPlanePos":0,"IsInPlay":false,"TmpSpeed":1.0},)"
                 R"("1":{"OwnedPlaneLevel":0,"OwnedPlanePos":1,"IsInPlay":false,"TmpSpeed":1.0},)"
                 R"("2":{"OwnedPlaneLevel":3,"OwnedPlanePos":2,"IsInPlay":false,"TmpSpeed":1.0}})");
  // The highest level ever shown is out of range as well and has to be cut back to the top, or the
  // price book would ask for rows that do not exist.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(top + 500);

  BuildBoard();

  // Too high becomes the top level and 0 becomes 1, so the player keeps both planes. The one
  // raised to the top limit also counts as a top plane.
  EXPECT_THAT(PlaneList(), ElementsAre("L" + std::to_string(top) + "@0", "L1@1", "L3@2"));
  EXPECT_EQ(Inventory().MaxPlaneLevel(), top);
  EXPECT_EQ(Inventory().OwnedMaxLevelPlaneNum(), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "The saved plane on cell 0 has level " + std::to_string(top + 140)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "The saved plane on cell 1 has level 0"));
}

TEST_F(UserDataManagerTest, ConstructionRebuildsTheFlyingCountAndTheBonus) {
  std::vector<SavedPlane> planes;
  for (int cell = 0; cell < 10; ++cell) planes.push_back({1, cell, true});
  SavePlanes(planes);

  BuildBoard();

  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 10);
  EXPECT_TRUE(Inventory().IsAddMaxPlaneProfit());
  // The count goes up plane by plane, with a notice for each of the ten. The step from 9 to 10 is
  // what switches the bonus on.
  EXPECT_EQ(Entries("CMD_PLANE_IN_PLAY_CHANGE").size(), 10u);
}

// A plane entry of the wrong kinds is damage of the whole dictionary: it is
// told with its key and entry, and the board starts without planes.
TEST_F(UserDataManagerTest, APlaneSaveOfTheWrongShapeIsToldAndTheBoardStartsWithoutPlanes) {
  SavePlanesText(R"({"3":{"OwnedPlaneLevel":"two"}})");
  engine::LogCapture log;

  EXPECT_NO_THROW(BuildBoard());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'user_owned_plane_dic' is unreadable (entry \"3\""));
  EXPECT_TRUE(Inventory().UserOwnedPlaneDic().Empty());
}

// The switch looks at the step and not just at the new count: 9 to 10 turns the bonus on and 10 to
// 11 keeps it, but a jump past ten such as 9 to 11 or 0 to 12 leaves it off. The count is
// therefore meant to change one plane at a time.
struct InPlayCase {
  int from;
  int to;
  bool bonus;
};

void PrintTo(const InPlayCase& c, std::ostream* out) { *out << c.from << " to " << c.to; }

class TenPlaneBonus : public UserDataManagerTest, public testing::WithParamInterface<InPlayCase> {};

TEST_P(TenPlaneBonus, SwitchesOnAtTenAndOffBelowTen) {
  const InPlayCase& c = GetParam();
  BuildBoard();
  // Brings the board to the starting count through the same setter, so a start at 10 already has
  // the bonus on.
  Inventory().SetCurrentPlaneInPlay(c.from);
  ClearJournal();

  Inventory().SetCurrentPlaneInPlay(c.to);

  EXPECT_EQ(Inventory().IsAddMaxPlaneProfit(), c.bonus);
  // The three notices come in every case, even from 10 to 10 where nothing changes.
  EXPECT_THAT(journal, ElementsAre("CMD_PLANE_IN_PLAY_CHANGE", "CMD_PROFIT_PERSEC_CHANGED", "CMD_PROFIT_MULTIFY_CHANGED"));
}

INSTANTIATE_TEST_SUITE_P(Counts, TenPlaneBonus,
                         testing::Values(InPlayCase{9, 10, true}, InPlayCase{10, 9, false}, InPlayCase{10, 11, true},
                                         InPlayCase{9, 11, false}, InPlayCase{0, 12, false}, InPlayCase{10, 10, true}),
                         [](const testing::TestParamInfo<InPlayCase>& param) {
                           return "From" + std::to_string(param.param.from) + "To" + std::to_string(param.param.to);
                         });

TEST_F(UserDataManagerTest, ABoxPlaneOnAnUnreservedCellStillTakesTheCell) {
  BuildBoard();
  ClearJournal();

  // Cell 4 was not set aside for the box beforehand, so PresentPlane has to take it out of the
  // free list itself; otherwise a second plane could land on it.
  Inventory().PresentPlane(2, BoxType::NormalType, 4);

  EXPECT_THAT(journal, ElementsAre("CMD_ADD_PLANE(L2@4,box111,false)"));
  EXPECT_FALSE(IsFree(4));
  EXPECT_THAT(PlaneList(), ElementsAre("L2@4"));
}

TEST_F(UserDataManagerTest, ABoxPlaneWithoutAFreeCellIsLost) {
  BuildBoard();
  // The list is handed out by reference, so clearing it makes the board look full without placing
  // any plane.
  Positions().EmptyPositionList().clear();
  ClearJournal();

  Inventory().PresentPlane(2, BoxType::NormalType, 4);

  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(PlaneList(), IsEmpty());
}

TEST_F(UserDataManagerTest, ABoughtPlaneGoesToARandomFreeCellAndCountsForTheTasks) {
  // Fixes the random choice so that a failure can be repeated. The checks below still accept any
  // of the free cells 2 to 11.
  engine::Random::Seed(7);
  SavePlanes({{1, 0}, {1, 1}});
  BuildBoard();
  RecordGameStateCallbacks();
  ClearJournal();

  Inventory().AddDiamondPlane(3);

  ASSERT_EQ(PlaneList().size(), 3u);
  // The dictionary keeps the order of insertion, so the new plane is the third entry, after the
  // two from the save.
  const auto plane = Inventory().UserOwnedPlaneDic().begin()[2].second;
  EXPECT_GE(plane->OwnedPlanePos, 2);
  EXPECT_LT(plane->OwnedPlanePos, 12);
  EXPECT_FALSE(IsFree(plane->OwnedPlanePos));
  EXPECT_THAT(journal, ElementsAre("CMD_ADD_PLANE(" + Describe(*plane) + ",box333,true)", "MSDoAchieveGetPlaneTask(3)",
                                   "MSDoDailyGetNewPlaneTask(3)", "OnNewPlaneCreated(3)"));
  // Adding a plane of level 3 does not move the top level or extend the price book, even though no
  // plane of that level was there before.
  EXPECT_EQ(Inventory().MaxPlaneLevel(), 1);
  EXPECT_EQ(Inventory().BoughtPlaneDic().Size(), 1u);
}

TEST_F(UserDataManagerTest, TheTutorialPlaneGoesToTheChosenCell) {
  // Counted from one, so 3 means cell 2.
  CommonDataManager::Instance().SetGuideBoughtPlane(3);
  BuildBoard();

  Inventory().AddGuidePlane(1);

  EXPECT_THAT(PlaneList(), ElementsAre("L1@2"));
  EXPECT_FALSE(IsFree(2));
}

TEST_F(UserDataManagerTest, LaunchAndLandChangeTheStateButNotTheCount) {
  SavePlanes({{3, 4}});
  BuildBoard();
  ClearJournal();

  Inventory().ChangePlaneState(true, 4);
  // Cell 6 is empty, so this call is passed over without a notice.
  Inventory().ChangePlaneState(true, 6);

  EXPECT_THAT(journal, ElementsAre("CMD_PLANE_STATE_CHANGED(true,4)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L3@4*"));
  EXPECT_EQ(SavedPlanes()["4"]["IsInPlay"], true);
  // The count of flying planes is kept apart from their states. Whoever launches or lands a plane
  // also has to call SetCurrentPlaneInPlay.
  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 0);
}

TEST_F(UserDataManagerTest, BoosterExchangeSpendsTheFirstEligiblePlanes) {
  SavePlanes({{3, 0, true}, {3, 1}, {5, 2}, {3, 3}});
  BuildBoard();
  ClearJournal();

  // Three planes have level 3, one of them flying. Asking for three without flying ones finds two,
  // and asking for four with them finds three. Both calls fail before any plane is taken, so there
  // is no partial payment.
  EXPECT_FALSE(Inventory().ExpendPlaneByBooster(3, 3, false));
  EXPECT_FALSE(Inventory().ExpendPlaneByBooster(3, 4, true));
  EXPECT_THAT(journal, IsEmpty());

  EXPECT_TRUE(Inventory().ExpendPlaneByBooster(3, 2, true));

  // The plane on cell 0 is flying, so it is landed and taken off the count before it is removed;
  // the one on cell 1 is simply removed. They go in dictionary order, which spares the plane on
  // cell 3.
  EXPECT_THAT(journal, ElementsAre("CMD_PLANE_STATE_CHANGED(false,0)", "CMD_PLANE_IN_PLAY_CHANGE",
                                   "CMD_PROFIT_PERSEC_CHANGED", "CMD_PROFIT_MULTIFY_CHANGED", "CMD_REMOVE_PLANE(0)",
                                   "CMD_REMOVE_PLANE(1)"));
  EXPECT_THAT(PlaneList(), ElementsAre("L5@2", "L3@3"));
  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 0);
  EXPECT_EQ(Inventory().GetCurPlaneNumByLevel(3), 1);
}

TEST_F(UserDataManagerTest, TrackCapacityAndCellsFollowTheUserLevelAndMembership) {
  NativeDataManager::Instance().SetUserLevel(4);
  BuildBoard();
  EXPECT_EQ(Inventory().MaxPlaneInPlay(), 11);
  EXPECT_EQ(Inventory().MaxPlaneNum(), 13);

  // Membership is asked for at each call, so the change takes effect without building the board
  // again. It adds two places on the track, 11 to 13, and no cells.
  neighbours->isVip = true;

  EXPECT_EQ(Inventory().MaxPlaneInPlay(), 13);
  EXPECT_EQ(Inventory().MaxPlaneNum(), 13);
}

TEST_F(UserDataManagerTest, APlaneDiscountCardLevelUpRescalesEveryPrice) {
  neighbours->planeDiscountCard = 0.05f;
  SavePlanes({{2, 0}});
  BuildBoard();
  // The board hooks itself into the card level-ups while it is built; calling the hook below
  // without it would throw.
  ASSERT_TRUE(neighbours->cardLevelUp);

  neighbours->trackProfitCard = 0.2f;
  neighbours->cardLevelUp(PropType::TrackProfitUp);
  EXPECT_FLOAT_EQ(Inventory().AirlineCardMultipiler(), 0.2f);
  // The income card changes its own multiplier and leaves the prices alone.
  EXPECT_DOUBLE_EQ(Inventory().BoughtPlaneDic().At("2")->CurrentPrice.number, 2000.0);

  neighbours->planeDiscountCard = 0.1f;
  neighbours->cardLevelUp(PropType::PlaneDiscount);

  // Takes the old discount out and puts the new one in: 0.9 / 0.95 is about 0.9474, so 2000
  // becomes about 1894.74. Calculated in float like the prices themselves.
  const float factor = (1.0f - 0.1f) * (1.0f / (1.0f - 0.05f));
  EXPECT_FLOAT_EQ(Inventory().DiscountCardMultipiler(), 0.1f);
  EXPECT_DOUBLE_EQ(Inventory().BoughtPlaneDic().At("1")->CurrentPrice.number, 1000.0 * static_cast<double>(factor));
  EXPECT_DOUBLE_EQ(Inventory().BoughtPlaneDic().At("2")->CurrentPrice.number, 2000.0 * static_cast<double>(factor));
  EXPECT_NEAR(SavedPriceBook()["2"]["CurrentPrice"]["number"].get<double>(), 2000.0 * static_cast<double>(factor),
              1e-9);

  // A card that concerns neither prices nor income must not rescale a second time.
  neighbours->cardLevelUp(PropType::OfflineTimeUp);
  EXPECT_DOUBLE_EQ(Inventory().BoughtPlaneDic().At("2")->CurrentPrice.number, 2000.0 * static_cast<double>(factor));
}

TEST_F(UserDataManagerTest, BadgesStartUncollectedWithoutBeingSaved) {
  BuildBoard();

  const auto& badges = Inventory().UserOwnedBadgeDic();
  ASSERT_EQ(badges.Size(), 10u);
  EXPECT_EQ(badges.begin()->first, "badge1");
  // badge10 is last because the order is that of insertion; sorted as text it would follow badge1.
  EXPECT_EQ((badges.end() - 1)->first, "badge10");
  for (const auto& [name, badge] : badges) EXPECT_FALSE(badge.isCollected) << name;
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedBadgeDic(), "");
}

TEST_F(UserDataManagerTest, SavedBadgesAreReadBack) {
  NativeDataManager::Instance().SetUserOwnedBadgeDic(R"({"badge1":{"isCollected":true},"badge2":{"isCollected":false}})");

  BuildBoard();

  const auto& badges = Inventory().UserOwnedBadgeDic();
  // The saved set replaces the ten default badges and is not filled up with them.
  ASSERT_EQ(badges.Size(), 2u);
  EXPECT_TRUE(badges.At("badge1").isCollected);
  EXPECT_FALSE(badges.At("badge2").isCollected);
}

TEST_F(UserDataManagerTest, TheBoardIsRebuiltFromItsSaves) {
  SavePlanes({{4, 0}, {4, 1}, {2, 6, true}});
  BuildBoard();
  Inventory().MergePlane(4, 0, 4, 1);
  Inventory().MovePlane(2, 6, 9);
  // Changing a price through the book does not save it, so SaveBoughtPlanes has to follow before
  // the board is dropped.
  Inventory().BoughtPlaneDic().At("1")->CurrentPrice.SetNumber(1100.0);
  Inventory().SaveBoughtPlanes();

  ForgetBoard();
  BuildBoard();

  // The merge left level 5 on cell 1, and the move took the flying level 2 from cell 6 to 9 with
  // its state.
  EXPECT_THAT(PlaneList(), ElementsAre("L5@1", "L2@9*"));
  EXPECT_EQ(Inventory().MaxPlaneLevel(), 5);
  EXPECT_EQ(Inventory().CurrentPlaneInPlay(), 1);
  // The merge to level 5 had extended the book from four entries to five, and the rebuilt board
  // finds it that way.
  EXPECT_EQ(Inventory().BoughtPlaneDic().Size(), 5u);
  EXPECT_DOUBLE_EQ(Inventory().BoughtPlaneDic().At("1")->CurrentPrice.number, 1100.0);
  EXPECT_EQ(Inventory().MaxCanBuyPlaneLevel(), 3);
  EXPECT_THAT(Positions().EmptyPositionList(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 10, 11));
}

TEST_F(UserDataManagerTest, CanBuyLevelsMapToTheFirstPlaneLevelNamingThem) {
  BuildBoard();

  const auto& levels = Inventory().CanBuyPlaneLevelDic();
  // Several plane levels may allow the same level for sale, and the first of them is kept. The
  // eight levels therefore give six entries: the second is first named by plane level 4, the sixth
  // by level 8.
  ASSERT_EQ(levels.Size(), 6u);
  EXPECT_EQ(levels.At(1), 1);
  EXPECT_EQ(levels.At(2), 4);
  EXPECT_EQ(levels.At(6), 8);
}

}  // namespace
}  // namespace board_testing
