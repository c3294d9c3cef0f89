/*
 * Checks when present boxes drop, which plane they hold and what happens to the boxes that must
 * wait. Each test selects a board, feeds play time through UpdateBoxInterval or time away through
 * CheckOfflineBox, and reads the drops from the journal. Normal and offline boxes arrive as
 * box111, queued ones as box222. The queue lives in GameStateManager and is mirrored as text in
 * the save, so several tests compare both.
 */
#include "board/BoxController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "PresentBoxFixture.h"
#include "board/GameStateManager.h"
#include "board/PresentBoxManager.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/save/NativeDataManager.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

namespace board_testing {
namespace {

class BoxControllerTest : public PresentBoxFixture {
 protected:
  PresentBoxManager& Boxes() { return PresentBoxManager::Instance(); }
  // Reading the interval does not draw a new one: the tests read it first and then use it as the
  // threshold that the next check must pass.
  int Interval() { return Boxes().Controller().NextShowBoxInterval(); }
};

TEST_F(BoxControllerTest, ANormalBoxDropsAtTheFirstCheckStrictlyAfterTheIntervalAndTheCountRestarts) {
  engine::Random::Seed(11);
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(3);
  SelectBoard();
  const int interval = Interval();

  // The two steps add up to the interval without rounding, since halves are exact in a float. The
  // comparison is therefore tested at equality, and the further 0.1 s is what makes the box due.
  Boxes().UpdateBoxInterval(static_cast<float>(interval) - 0.5f);
  Boxes().UpdateBoxInterval(0.5f);
  EXPECT_THAT(Drops(), IsEmpty()) << "exactly the interval is not enough";

  Boxes().UpdateBoxInterval(0.1f);
  EXPECT_THAT(Drops(), ElementsAre(MatchesRegex("CMD_ADD_PLANE\\(L2@[0-9]+,box111,false\\)")))
      << "level 3's row holds level 2";
  EXPECT_EQ(Boxes().BoxCoolInterval(), 0.0f);
  EXPECT_THAT(PlaneList(), SizeIs(1));
}

TEST_F(BoxControllerTest, IntervalsAreWholeSecondsFromFifteenToTwentyNine) {
  engine::Random::Seed(3);
  SelectBoard();
  std::set<int> seen;
  for (int box = 0; box < 12; ++box) {
    const int interval = Interval();
    seen.insert(interval);
    EXPECT_GE(interval, BoxController::MIN_BOX_INTERVAL);
    EXPECT_LT(interval, BoxController::MAX_BOX_INTERVAL);
    Boxes().UpdateBoxInterval(static_cast<float>(interval) + 0.1f);
  }
  EXPECT_THAT(Drops(), SizeIs(12));
  EXPECT_GT(seen.size(), 3u) << "each box draws its own interval";
}

TEST_F(BoxControllerTest, TheBoxPlaneIsDrawnByWeightFromTheRowOfTheHighestLevel) {
  engine::Random::Seed(42);
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(4);
  SelectBoard();
  std::set<std::string> levels;

  // 30 s is above the longest interval of 29 s and the timer restarts at each drop, so each of the
  // twelve calls yields one box.
  for (int box = 0; box < 12; ++box) Boxes().UpdateBoxInterval(30.0f);

  ASSERT_THAT(Drops(), SizeIs(12));
  for (const auto& [cell, plane] : Inventory().UserOwnedPlaneDic()) levels.insert(Describe(*plane).substr(0, 2));
  EXPECT_EQ(levels, (std::set<std::string>{"L2", "L3"})) << "level 4's row: levels 2 and 3, equal weights";
}

TEST_F(BoxControllerTest, QueuedBoxesDropFirstOnePerCheckAndHoldBackNormalBoxesWhileTheyWait) {
  SelectBoard();
  FillApron(2);
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{5, 6, 7});
  ScriptIntervals({20});
  ClearJournal();

  // 25 s is past the scripted 20 s, so a normal box is due from the first check on, yet the queue
  // goes first. The first two checks fill the two free cells with levels 5 and 6. The third finds
  // no cell, so 7 stays queued, and the timer reads 25 + 0.1 + 0.1 = 25.2.
  Boxes().UpdateBoxInterval(25.0f);
  Boxes().UpdateBoxInterval(0.1f);
  Boxes().UpdateBoxInterval(0.1f);

  EXPECT_THAT(Drops(), ElementsAre(MatchesRegex("CMD_ADD_PLANE\\(L5@[01],box222,false\\)"),
                                   MatchesRegex("CMD_ADD_PLANE\\(L6@[01],box222,false\\)")));
  EXPECT_EQ(*GameStateManager::Instance().WaitToPresentBox(), std::vector<int>{7});
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[7]");
  EXPECT_FLOAT_EQ(Boxes().BoxCoolInterval(), 25.2f) << "a queued box leaves the timer alone";
}

TEST_F(BoxControllerTest, TheLastQueuedBoxSavesAnEmptyText) {
  SelectBoard();
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{4});

  Boxes().UpdateBoxInterval(0.1f);

  EXPECT_THAT(Drops(), ElementsAre(MatchesRegex("CMD_ADD_PLANE\\(L4@.*,box222,false\\)")));
  // The emptied queue is saved as an empty text, not as "[]".
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "");
  EXPECT_TRUE(GameStateManager::Instance().CouldAddBoxUFO());
}

TEST_F(BoxControllerTest, AFullBoardSkipsTheNormalBoxUntilACellIsFree) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(1);
  SelectBoard();
  FillApron(0);
  ScriptIntervals({20, 18});

  // 21 s is past the first interval of 20 s, but no cell is free, so the due box is neither
  // dropped nor forgotten. Once a plane is removed, the next check drops it at once, and the
  // second scripted interval of 18 s takes over.
  Boxes().UpdateBoxInterval(21.0f);
  Boxes().UpdateBoxInterval(0.1f);
  EXPECT_THAT(Drops(), IsEmpty());
  EXPECT_FLOAT_EQ(Boxes().BoxCoolInterval(), 21.1f) << "the timer runs on";

  Inventory().RemovePlane(*Inventory().UserOwnedPlaneDic().begin()->second);
  ClearJournal();
  Boxes().UpdateBoxInterval(0.1f);
  EXPECT_THAT(Drops(), ElementsAre(MatchesRegex("CMD_ADD_PLANE\\(L1@.*,box111,false\\)")));
  EXPECT_EQ(Interval(), 18);
}

TEST_F(BoxControllerTest, AQueuedBoxOnAFullBoardWaitsInTheQueue) {
  SelectBoard();
  FillApron(0);
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{6});

  // 40 s is above the longest interval too, so this also shows that no normal box slips in while
  // the queue is blocked.
  Boxes().UpdateBoxInterval(40.0f);

  EXPECT_THAT(Drops(), IsEmpty());
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[6]");
}

TEST_F(BoxControllerTest, AHighestLevelWithoutCandidatesDropsNothingAndTheTimerRunsOn) {
  WriteRandomPlanes({"1,1,1"});
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(5);
  SelectBoard();
  ScriptIntervals({20});

  Boxes().UpdateBoxInterval(30.0f);
  // The offline path finds no candidate either, and it leaves the timer and the interval of 20 s
  // as they were.
  Boxes().CheckOfflineBox(3600);

  EXPECT_THAT(Drops(), IsEmpty());
  EXPECT_FLOAT_EQ(Boxes().BoxCoolInterval(), 30.0f);
  EXPECT_EQ(Interval(), 20);
}

struct OfflineCase {
  const char* name;
  std::int64_t secondsAway;
  // The intervals drawn for the time away, in order; the test puts the interval of the running
  // play time in front of them.
  std::deque<int> draws;
  int freeCells;
  std::size_t boxes;
};

class OfflineBoxes : public BoxControllerTest, public testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineBoxes, EachDrawnIntervalOfTheTimeAwayDropsABox) {
  const OfflineCase& c = GetParam();
  SelectBoard();
  FillApron(c.freeCells);
  std::deque<int> draws = c.draws;
  // 22 s is the interval of the play timer, which 4 s of play leave unfinished. The offline check
  // draws its own intervals from the rest of the script, so both the 4 s and the 22 s must still
  // be there afterwards.
  draws.push_front(22);
  ScriptIntervals(draws);
  Boxes().UpdateBoxInterval(4.0f);
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{});

  Boxes().CheckOfflineBox(c.secondsAway);

  EXPECT_THAT(Drops(), SizeIs(c.boxes));
  for (const std::string& drop : Drops()) EXPECT_THAT(drop, MatchesRegex(".*,box111,false\\)"));
  EXPECT_FLOAT_EQ(Boxes().BoxCoolInterval(), 4.0f) << "the play time stays";
  EXPECT_EQ(Interval(), 22);
  EXPECT_THAT(*GameStateManager::Instance().WaitToPresentBox(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    TimeAway, OfflineBoxes,
    testing::Values(
        // Remaining 80, 55, 26 and 6 s; then 6 - 15 is not above 0.
        OfflineCase{"HundredSeconds", 100, {20, 25, 29, 20, 15}, 12, 4},
        OfflineCase{"TenSeconds", 10, {15, 15}, 12, 0},
        // Exactly one interval leaves nothing above 0.
        OfflineCase{"ExactlyOneInterval", 20, {20, 15}, 12, 0},
        OfflineCase{"UntilTheBoardIsFull", 1000, {15}, 2, 2},
        OfflineCase{"FullBoard", 1000, {15}, 0, 0}),
    [](const testing::TestParamInfo<OfflineCase>& param) { return std::string(param.param.name); });

TEST_F(BoxControllerTest, TheWaitingListComesBackFromTheBoardsSave) {
  SelectBoard();
  NativeDataManager::Instance().SetWaitToPresentPlane("[4,9]");
  // Forgets the list held in memory, so the values read back below can come only from the save.
  GameStateManager::Instance().ClearDataForScene();

  Boxes().OnBoardSelected();

  EXPECT_EQ(*GameStateManager::Instance().WaitToPresentBox(), (std::vector<int>{4, 9}));
}

TEST_F(BoxControllerTest, AnEmptySavedTextIsAnEmptyList) {
  SelectBoard();
  NativeDataManager::Instance().SetWaitToPresentPlane("");

  Boxes().OnBoardSelected();

  ASSERT_TRUE(GameStateManager::Instance().WaitToPresentBox().has_value());
  EXPECT_THAT(*GameStateManager::Instance().WaitToPresentBox(), IsEmpty());
}

TEST_F(BoxControllerTest, ABrokenSavedListIsReportedAndKept) {
  // All three are valid JSON but no list of whole numbers: an object, a list with a text entry and
  // a list with a fraction. The list then has no value at all, which differs from an empty list,
  // and the check that follows must not overwrite the saved text.
  for (const char* broken : {"{\"a\":1}", "[4,\"x\"]", "[2.5]"}) {
    SelectBoard();
    GameStateManager::Instance().ClearDataForScene();
    NativeDataManager::Instance().SetWaitToPresentPlane(broken);
    engine::LogCapture log;

    Boxes().OnBoardSelected();
    Boxes().UpdateBoxInterval(0.1f);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "waiting boxes")) << broken;
    EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), broken);
    EXPECT_FALSE(GameStateManager::Instance().WaitToPresentBox().has_value()) << broken;
  }
}

// Text that is no JSON at all is a damaged save value: it reads as no boxes
// (the player is told), and the board goes on with an empty list.
TEST_F(BoxControllerTest, ASavedListThatIsNoJsonReadsAsNoBoxesAndStays) {
  SelectBoard();
  GameStateManager::Instance().ClearDataForScene();
  NativeDataManager::Instance().SetWaitToPresentPlane("[4,");
  engine::LogCapture log;

  Boxes().OnBoardSelected();

  // The error names the save's key here, not the waiting boxes as for valid JSON of the wrong
  // shape, and the list ends up present and empty instead of missing.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "wait_to_present_box"));
  EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "");
  ASSERT_TRUE(GameStateManager::Instance().WaitToPresentBox().has_value());
  EXPECT_THAT(*GameStateManager::Instance().WaitToPresentBox(), IsEmpty());
}

}  // namespace
}  // namespace board_testing
