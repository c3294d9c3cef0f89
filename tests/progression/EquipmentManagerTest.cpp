/*
 * Checks how owned equipment follows from two saved levels and what a purchase changes. The
 * fixture writes a small table of track and card rows; tests that need saved levels, compensation
 * rows or coins store them before EnterBoard, so that entering the board works from them.
 * Purchases then go through OnBuyEquipment and are judged by the stars left, the plane price or
 * lap profit, the owned row and the recorded notifications and behaviour events.
 */
#include "progression/EquipmentManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "board/CalculateMoneyUtil.h"
#include "foundation/save/NativeDataManager.h"
#include "support/BehaviorRecords.h"

namespace progression_testing {
namespace {

using testing::ElementsAre;

constexpr int kTrack = EquipmentManager::EQUIP_TYPE_TRACK;
constexpr int kCard = EquipmentManager::EQUIP_TYPE_PLANE_CARD;

// Three levels of each kind.
class EquipmentManagerTest : public UpgradeFixture {
 protected:
  EquipmentManagerTest() {
    // A row gives id, kind, effect, level and price in stars. Row 201 is a card of level 1 that
    // cuts plane prices by 0.02 and costs 8 stars.
    WriteEquipment({{101, kTrack, 0.05, 1, 10},
                    {102, kTrack, 0.1, 2, 20},
                    {103, kTrack, 0.15, 3, 30},
                    {201, kCard, 0.02, 1, 8},
                    {202, kCard, 0.04, 2, 16},
                    {203, kCard, 0.1, 3, 24}});
  }

  // Both numbers are the next level to buy, one above the level owned: a saved card level of 3
  // means that row 202, level 2, is owned.
  static void SaveNextLevels(int card, int track) {
    NativeDataManager::Instance().SetCurCanBuyPlaneEquipLevel(card);
    NativeDataManager::Instance().SetCurCanBuyTrackEquipLevel(track);
  }
  // Sets the lifetime total that the compensation ranges are matched against, which is separate
  // from the balance the player can spend.
  void EarnedOverTheBoardsLife(double coins) {
    Money().TotalUserMoney().SetNumber(coins);
  }
};

struct CompensationCase {
  const char* name;
  int savedCard;
  int savedTrack;
  double lifetimeCoins;
  // A row reads id, type, lower bound, its units, upper bound, its units and owned level. Type 1
  // repairs the track, 2 the card and 3 both; the repaired value is the row's level plus one.
  std::vector<CompensationRow> rows;
  int card;
  int track;
};

class EquipmentCompensationTest : public EquipmentManagerTest,
                                  public testing::WithParamInterface<CompensationCase> {};

TEST_P(EquipmentCompensationTest, ImpossibleSavedLevelsAreRepairedFromTheLifetimeCoins) {
  const CompensationCase& test = GetParam();
  WriteCompensation(test.rows);
  SaveNextLevels(test.savedCard, test.savedTrack);
  EarnedOverTheBoardsLife(test.lifetimeCoins);

  EnterBoard();

  EXPECT_EQ(NativeDataManager::Instance().CurCanBuyPlaneEquipLevel(), test.card);
  EXPECT_EQ(NativeDataManager::Instance().CurCanBuyTrackEquipLevel(), test.track);
}

// A saved 4 is legal with three levels, since it means everything is bought, so only higher values
// are repaired. With 500 coins both rows of the third case match, and the later one, level 2,
// gives 3. In the last case unit 1 stands for thousands, so 1500 lies between 1000 and 2000.
INSTANTIATE_TEST_SUITE_P(
    Rows, EquipmentCompensationTest,
    testing::Values(
        CompensationCase{"NoRowMatches", 6, 6, 500, {{1, 3, 1000, 0, 2000, 0, 1}}, 6, 6},
        CompensationCase{"EverythingBoughtIsNotRepaired", 4, 4, 500, {{1, 3, 0, 0, 2000, 0, 1}}, 4, 4},
        CompensationCase{"TheLastOfTwoMatchesWins",
                         5,
                         1,
                         500,
                         {{1, 2, 0, 0, 1000, 0, 1}, {2, 2, 400, 0, 600, 0, 2}},
                         3,
                         1},
        CompensationCase{"BoundsAreInclusive",
                         9,
                         9,
                         2000,
                         {{1, 2, 2000, 0, 3000, 0, 1}, {2, 1, 1000, 0, 2000, 0, 2}},
                         2,
                         3},
        CompensationCase{"TypeThreeRepairsBoth", 9, 9, 1500, {{1, 3, 1, 1, 2, 1, 1}}, 2, 2}),
    [](const testing::TestParamInfo<CompensationCase>& param) { return param.param.name; });

TEST_F(EquipmentManagerTest, AFreshBoardOwnsNothing) {
  EnterBoard();

  EXPECT_EQ(Equipment().CurOwnedCardModel(), nullptr);
  EXPECT_EQ(Equipment().CurOwnedTrackModel(), nullptr);
  // Zero is the neutral value for both: the price factor is one minus the discount, and the profit
  // factor is one plus the track's value.
  EXPECT_EQ(Equipment().CurOwnedCardEquipDiscount(), 0.0f);
  EXPECT_EQ(Equipment().CurOwnedTrackEquipMulti(), 0.0f);
  EXPECT_EQ(Equipment().MaxPlaneEquipLevel(), 3);
  EXPECT_EQ(Equipment().MaxTrackEquipLevel(), 3);
}

TEST_F(EquipmentManagerTest, OwnedRowsFollowTheSavedLevelsClampedToTheTable) {
  SaveNextLevels(3, 9);
  EnterBoard();

  EXPECT_EQ(Equipment().CurOwnedCardModel()->EquipId, 202);
  EXPECT_EQ(Equipment().CurOwnedTrackModel()->EquipId, 103) << "beyond the table, the top row is owned";
  EXPECT_EQ(Equipment().CurCanBuyTrackEquipLevel(), 9) << "the saved level stays as stored";
  EXPECT_EQ(Equipment().GetCurTrackEquipModel()->EquipId, 103);
  EXPECT_EQ(Equipment().GetPlaneEquipModelByLevel(3)->EquipId, 203);
  EXPECT_EQ(Equipment().GetTrackEquipModelByLevel(4), nullptr);
}

TEST_F(EquipmentManagerTest, APlaneCardRescalesThePlanePricesAndAnnouncesTheRowBeforeTheStars) {
  EnterBoard();
  Stars().AddStars(BigNumber().SetNumber(100.0));
  const double before = Value(Inventory().GetPlanePrice(1));
  // Adding stars sends notifications of its own, so the journal is cleared to leave just those of
  // the purchase.
  ClearJournal();

  Equipment().OnBuyEquipment(Equipment().GetPlaneEquipModelByLevel(1));

  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 92.0);
  EXPECT_EQ(NativeDataManager::Instance().CurCanBuyPlaneEquipLevel(), 2);
  EXPECT_EQ(Equipment().CurOwnedCardModel()->EquipId, 201);
  // The stored cut is a float, so 1 - 0.02 is not exactly 0.98 and the tolerance scales with the
  // price.
  EXPECT_NEAR(Value(Inventory().GetPlanePrice(1)), before * 0.98, before * 1e-6) << "a float factor";
  EXPECT_THAT(Entries("CMD_"),
              ElementsAre("CMD_PLANE_PRICE_CHANGED", "CMD_BUY_EQUIPMENT(201)", "CMD_TWOLEVEL_MONEY_CHANGED"));
  EXPECT_EQ(behaviour.Last().event_name, "buy_equipment_discount");
  EXPECT_EQ(behaviour.Last().discount_level, 1);
  EXPECT_EQ(behaviour.Last().airline_level, 0);
}

TEST_F(EquipmentManagerTest, TrackEquipmentRaisesTheIncomeOfALap) {
  EnterBoard();
  Stars().AddStars(BigNumber().SetNumber(10.0));
  const BigNumber lap(1000.0, 0);
  const double before = Value(CalculateMoneyUtil::GetRealProfit(lap, 1.0f));

  Equipment().OnBuyEquipment(Equipment().GetTrackEquipModelByLevel(1));

  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 0.0);
  EXPECT_EQ(Equipment().CurOwnedTrackModel()->EquipId, 101);
  // Row 101 adds 0.05, so a lap earns 1.05 times what it did before the purchase.
  EXPECT_NEAR(Value(CalculateMoneyUtil::GetRealProfit(lap, 1.0f)), before * 1.05, 1e-3);
  EXPECT_EQ(Inventory().PlaneProfitMultiplier(), 1.05f);
  EXPECT_THAT(Notes(), testing::Contains("CMD_BUY_EQUIPMENT(101)"));
  EXPECT_EQ(behaviour.Last().event_name, "buy_equipment_airline");
  EXPECT_EQ(behaviour.Last().airline_level, 1);
  EXPECT_EQ(behaviour.Last().discount_level, 0);
}

}  // namespace
}  // namespace progression_testing
