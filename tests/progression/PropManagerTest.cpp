/*
 * Checks how prop cards are counted, priced, levelled up and saved, against a small card table
 * written for the tests. A test sets up saved cards and medals first, enters the board, and clears
 * the journal so that only notes from its own calls remain. It then calls the manager and compares
 * its state, the notes, the task reports and the save. The last suite swaps in faulty tables and
 * expects the load to fail.
 */
#include "progression/PropManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "support/BehaviorRecords.h"
#include "quests/MSTaskManager.h"

namespace progression_testing {
namespace {

using testing::ElementsAre;

constexpr PropType kTrack = PropType::TrackProfitUp;
constexpr PropType kDiscount = PropType::PlaneDiscount;
constexpr PropType kOffline = PropType::OfflineTimeUp;

// Two levels of each kind; level 2 costs 4 cards and 20 medals.
class PropManagerTest : public UpgradeFixture {
 protected:
  // Writing the table in the constructor puts it in place before a test body enters the board. The
  // last three columns of a row are the level, its price in cards and its price in medals: row 102
  // is level 2 for 4 cards and 20 medals, and the number before them is the PropValue.
  PropManagerTest() {
    WriteCardTable({"101,1,Track,0.1,1,2,10", "102,1,Track,0.2,2,4,20", "201,2,Discount,0.02,1,2,10",
                    "202,2,Discount,0.04,2,4,20", "301,3,Offline,1,1,2,10", "302,3,Offline,2,2,4,20"});
  }
  // Tests that start from saved cards call this before EnterBoard.
  static void SaveCards(const std::string& json) { NativeDataManager::Instance().SetPropCardDic(json); }
  static std::string SavedCards() { return NativeDataManager::Instance().PropCardDic(); }
};

TEST_F(PropManagerTest, AFreshBoardHasEveryKindAtLevelZeroAndSavesAllThreeAtTheFirstChange) {
  EnterBoard();

  for (PropType kind : {kTrack, kDiscount, kOffline}) {
    EXPECT_EQ(Cards().GetCurrentMaxCardLevel(kind), 0);
    // The table has no row for level 0, yet a model still comes back, with a value of 0.
    EXPECT_EQ(Cards().GetCurrentCardModelByType(kind)->PropValue, 0.0f);
    EXPECT_FALSE(Cards().IsMaxCardLevel(kind));
  }
  EXPECT_EQ(SavedCards(), "");

  Cards().AddCard(kOffline, 3);

  // Compared as text, so the order of the kinds counts too, and the two untouched kinds must be
  // written along with the changed one.
  EXPECT_EQ(SavedCards(), R"({"TrackProfitUp":{"PropLevel":0,"PropCount":0},)"
                          R"("PlaneDiscount":{"PropLevel":0,"PropCount":0},)"
                          R"("OfflineTimeUp":{"PropLevel":0,"PropCount":3}})");
}

TEST_F(PropManagerTest, OnlyCollectedCardsCountForTheDailyTask) {
  EnterBoard();
  ClearJournal();
  MSTaskManager::Instance().RecordReportsForTesting();

  Cards().AddCard(kTrack, 5);
  // A negative amount takes cards away: 5 - 2 leaves 3. Both changes are announced, with the kind
  // and not the amount in brackets, but only the 5 collected cards are reported to the task.
  Cards().AddCard(kTrack, -2);

  EXPECT_EQ(Cards().GetCardNum(kTrack), 3);
  EXPECT_THAT(MSTaskManager::Instance().RecordedReports(), ElementsAre("MSDoDailyGetCardTask(5)"));
  EXPECT_THAT(Notes(), ElementsAre("CMD_ADD_PROP_CARD(1)", "CMD_ADD_PROP_CARD(1)"));
}

TEST_F(PropManagerTest, ALevelUpAtExactlyThePricesSpendsEverything) {
  // From level 1 the next level costs 4 cards and 20 medals, exactly what is held, so a price test
  // that asked for more than the price would refuse here.
  SaveCards(R"({"TrackProfitUp":{"PropLevel":0,"PropCount":0},"PlaneDiscount":{"PropLevel":1,"PropCount":4},)"
            R"("OfflineTimeUp":{"PropLevel":0,"PropCount":0}})");
  NativeDataManager::Instance().SetMedalCount(20);
  EnterBoard();
  std::vector<PropType> raised;
  (void)Cards().propCardLevelUpEvent.Add([&raised](PropType kind) { raised.push_back(kind); });
  ClearJournal();
  MSTaskManager::Instance().RecordReportsForTesting();

  Cards().LevelUpPropCard(kDiscount);

  EXPECT_EQ(Cards().GetCurrentMaxCardLevel(kDiscount), 2);
  EXPECT_EQ(Cards().GetCardNum(kDiscount), 0);
  EXPECT_EQ(Cards().GetCurrentMedalCount(), 0);
  EXPECT_THAT(raised, ElementsAre(kDiscount));
  // The order is fixed: cards are taken, then medals, and the new level is announced last.
  EXPECT_THAT(Notes(), ElementsAre("CMD_ADD_PROP_CARD(2)", "CMD_ADD_MEDAL", "CMD_LEVEL_UP_PROP_CARD(2)"));
  EXPECT_THAT(MSTaskManager::Instance().RecordedReports(),
              ElementsAre("MSDoDailyUpgradeCardTask()", "MSDoAchieveCardLevelUpTask(2,2)"));
  EXPECT_EQ(behaviour.Last().event_name, "upgrade_cards_plane_discount");
  EXPECT_EQ(behaviour.Last().card_level, 2);
  EXPECT_THAT(SavedCards(), testing::HasSubstr(R"("PlaneDiscount":{"PropLevel":2,"PropCount":0})"));
}

TEST_F(PropManagerTest, MedalsShortStopTheLevelUp) {
  // Level 1 costs 2 cards and 10 medals, so 9 is one short while the cards suffice.
  NativeDataManager::Instance().SetMedalCount(9);
  EnterBoard();
  Cards().AddCard(kTrack, 2);
  ClearJournal();

  Cards().LevelUpPropCard(kTrack);
  Cards().MergePropCard(kTrack, 1);

  // Neither call may spend a part of the price: the 2 cards are still there and no note was sent.
  EXPECT_EQ(Cards().GetCurrentMaxCardLevel(kTrack), 0);
  EXPECT_EQ(Cards().GetCardNum(kTrack), 2);
  EXPECT_TRUE(Notes().empty());
  const CardSubStatus status = Cards().GetCardStatus(kTrack);
  EXPECT_TRUE(status.card_enough);
  EXPECT_FALSE(status.material_enough);
  EXPECT_FALSE(Cards().IsCanLevelUpPropCard());
}

TEST_F(PropManagerTest, TheTopLevelCannotBeRaised) {
  // With 50 cards and 500 medals nothing is short, so the refusals below can only come from there
  // being no next level. Without a next price, even the separate card and medal checks answer
  // false.
  SaveCards(R"({"TrackProfitUp":{"PropLevel":2,"PropCount":50},"PlaneDiscount":{"PropLevel":2,"PropCount":0},)"
            R"("OfflineTimeUp":{"PropLevel":2,"PropCount":0}})");
  NativeDataManager::Instance().SetMedalCount(500);
  EnterBoard();

  EXPECT_TRUE(Cards().IsMaxCardLevel(kTrack));
  EXPECT_FALSE(Cards().IsCanLevelUpPropCard(kTrack));
  EXPECT_FALSE(Cards().IsCardEnough(kTrack));
  EXPECT_FALSE(Cards().IsMedalEnough(kTrack));
  EXPECT_TRUE(Cards().AllCardsIsMaxCardLevel());
  EXPECT_EQ(Cards().GetCurrentCardModelByType(kTrack)->PropValue, 0.2f);
}

TEST_F(PropManagerTest, TheStatusJsonKeepsItsMembersInOrder) {
  SaveCards(R"({"TrackProfitUp":{"PropLevel":0,"PropCount":2},"PlaneDiscount":{"PropLevel":2,"PropCount":0},)"
            R"("OfflineTimeUp":{"PropLevel":1,"PropCount":0}})");
  NativeDataManager::Instance().SetMedalCount(20);
  EnterBoard();

  // Track needs 2 cards and 10 medals and has both. Offline at level 1 has 0 of 4 cards but
  // exactly its 20 medals, and Discount is at the top, so both of its flags are false.
  EXPECT_EQ(Cards().CurCardStatus().ToJsonText(),
            R"({"offline_earnings":{"card_level":1,"card_enough":false,"material_enough":true},)"
            R"("plane_discount":{"card_level":2,"card_enough":false,"material_enough":false},)"
            R"("plane_earnings":{"card_level":0,"card_enough":true,"material_enough":true}})");
}

struct BrokenCardTable {
  // Used as the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> lines;
  const char* named;
};

class BrokenCardTableTest : public PropManagerTest, public testing::WithParamInterface<BrokenCardTable> {};

TEST_P(BrokenCardTableTest, IsALoadErrorNamingTheRow) {
  // Replaces the good table that the base constructor wrote, before anything in this test asks for
  // the cards.
  WriteCardTable(GetParam().lines);

  try {
    // The error may come from the first use of the manager or from building the board; either one
    // satisfies the test. FAIL is reached only when neither throws.
    Cards();
    EnterBoard();
    FAIL() << "the board was built over a broken card table";
  } catch (const ConfigTableError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().named));
  }
}

// In the first table row 102 repeats level 1 of the same kind, and the error must name that later
// row, not 101. In the second a row claims level 0, the level of a kind not yet raised.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenCardTableTest,
                         testing::Values(BrokenCardTable{"RepeatedLevel",
                                                         {"101,1,Track,0.1,1,2,10", "102,1,Track,0.2,1,4,20"},
                                                         "ID 102"},
                                         BrokenCardTable{"LevelZero", {"100,2,Discount,0.1,0,0,0"}, "ID 100"}),
                         [](const testing::TestParamInfo<BrokenCardTable>& param) { return param.param.name; });

}  // namespace
}  // namespace progression_testing
