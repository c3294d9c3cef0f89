/*
 * Checks how booster rows are looked up, turned into earning factors and paid for with planes. The
 * fixture writes a small table of two levels for each of three types; a test then sets saved
 * levels and planes, enters the board and builds its controller, in that order. Saved progress
 * holds the next level on sale, not the owned one. A purchase is followed through the plane list,
 * the saved level, the journal of notes and the logged events.
 */
#include "progression/BoosterController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "foundation/save/NativeDataManager.h"
#include "online/EventLogger.h"
#include "support/AnalyticsRecords.h"
#include "support/BehaviorRecords.h"

namespace progression_testing {
namespace {

using testing::ElementsAre;

constexpr int kOffline = BoosterController::BOOSTER_TYPE_OFFLINE;
constexpr int kSpeed = BoosterController::BOOSTER_TYPE_SPEED;
constexpr int kExchange = BoosterController::BOOSTER_TYPE_EEXCHANGE;

class BoosterControllerTest : public UpgradeFixture {
 protected:
  BoosterControllerTest() {
    testing_support::StartEventLoggerWithTestConfig();
    // The columns run id, type, level, value, cost plane level, number of planes. Row 11 is speed
    // level 1, worth 0.1 and paid with two planes of level 5.
    WriteBoosters({{1, kOffline, 1, 0.2, 3, 1},
                         {2, kOffline, 2, 0.4, 4, 1},
                         {11, kSpeed, 1, 0.1, 5, 2},
                         {12, kSpeed, 2, 0.3, 6, 1},
                         {21, kExchange, 1, 0.2, 3, 1},
                         {22, kExchange, 2, 0.35, 4, 1}});
  }

  // The save keeps the next level on sale, so owning level 2 is stored as 3 and owning nothing as
  // 1.
  static void OwnSpeed(int level) { NativeDataManager::Instance().SetCurCanBuySpeedBoosterLevel(level + 1); }
  static void OwnOffline(int level) { NativeDataManager::Instance().SetCurCanBuyOfflineBoosterLevel(level + 1); }
};

// A lookup without a match gives a row whose id and level are 0, not null. The speed rows are
// split by the offline row 4, so GetBoosterMax stops at row 3, although row 5 has the higher
// level.
TEST_F(BoosterControllerTest, LookupsKeepTheLastMatchAndGiveTheEmptyRowWithoutOne) {
  WriteBoosters({{1, kSpeed, 1, 0.1, 3, 1},
                       {2, kSpeed, 2, 0.2, 3, 1},
                       {3, kSpeed, 1, 0.15, 3, 1},
                       {4, kOffline, 1, 0.2, 3, 1},
                       {5, kSpeed, 3, 0.3, 3, 1}});
  EnterBoard();
  BoosterController boosters;

  EXPECT_EQ(BoosterController::GetBooster(kSpeed, 1)->BoosterId, 3) << "the later of two equal rows wins";
  EXPECT_EQ(BoosterController::GetBooster(kSpeed, 9)->BoosterId, 0);
  EXPECT_EQ(BoosterController::GetBooster(kExchange, 1)->BoosterLevel, 0);
  EXPECT_EQ(boosters.GetBoosterMax(kSpeed)->BoosterId, 3) << "the first run of the type ends at the other type";
  EXPECT_EQ(boosters.GetBoosterMax(kOffline)->BoosterId, 4);
  EXPECT_EQ(boosters.GetBoosterMax(kExchange)->BoosterId, 0);
}

struct FactorCase {
  const char* name;
  int speedOwned;
  int offlineOwned;
  // Only a quarter of the booster's value goes into this factor: 0.1 gives 1 + 0.1 / 4 = 1.025.
  // The lap profit is the total divided by it, 1.1 / 1.025, so the two multiply back to the total.
  float quarterSpeed;
  float lapProfit;
  float totalSpeed;
  float offline;
};

class BoosterFactorTest : public BoosterControllerTest, public testing::WithParamInterface<FactorCase> {};

TEST_P(BoosterFactorTest, FactorsFollowTheOwnedLevels) {
  const FactorCase& factors = GetParam();
  OwnSpeed(factors.speedOwned);
  OwnOffline(factors.offlineOwned);
  EnterBoard();
  const BoosterController boosters;

  // The comparisons are exact. The expected values are worked in double and narrowed to float
  // once, so rounding at an earlier step could already fail them.
  EXPECT_EQ(boosters.BoosterQuarterSpeedMultiplier(), factors.quarterSpeed);
  EXPECT_EQ(boosters.BoosterProfitOfSpeedMulti(), factors.lapProfit);
  EXPECT_EQ(boosters.BoosterTotalSpeedMuti(), factors.totalSpeed);
  EXPECT_EQ(boosters.BoosterProfitOfOfflineMulti(), factors.offline);
}

// Levels do not add up: owning level 2 gives 1 + 0.3, not 1 + 0.1 + 0.3. Level 7 has no row, so
// the empty row leaves the factors at 1.
INSTANTIATE_TEST_SUITE_P(
    Owned, BoosterFactorTest,
    testing::Values(FactorCase{"Nothing", 0, 0, 1.0f, 1.0f, 1.0f, 1.0f},
                    FactorCase{"FirstLevels", 1, 1, static_cast<float>(1.025), static_cast<float>(1.1 / 1.025),
                               static_cast<float>(1.1), static_cast<float>(1.2)},
                    FactorCase{"SecondLevels", 2, 2, static_cast<float>(1.075), static_cast<float>(1.3 / 1.075),
                               static_cast<float>(1.3), static_cast<float>(1.4)},
                    FactorCase{"LevelWithoutARow", 7, 0, 1.0f, 1.0f, 1.0f, 1.0f}),
    [](const testing::TestParamInfo<FactorCase>& param) { return param.param.name; });

TEST_F(BoosterControllerTest, BuyingPaysParkedAndFlyingPlanesOfTheCostLevel) {
  SavePlanes({{5, 0, false}, {5, 1, true}, {2, 2, false}});
  EnterBoard();
  BoosterController boosters;
  ASSERT_TRUE(boosters.CanBuyBooster(kSpeed)) << "a flying plane counts towards the two planes";
  ClearJournal();

  boosters.BuyBooster(kSpeed);

  EXPECT_THAT(PlaneList(), ElementsAre("L2@2"));
  EXPECT_EQ(NativeDataManager::Instance().CurCanBuySpeedBoosterLevel(), 2);
  EXPECT_EQ(boosters.SpeedBooster_CurCanBuy()->BoosterId, 12);
  // A new controller is built here, so the factor cannot come from the instance that made the
  // purchase.
  EXPECT_EQ(BoosterController().BoosterTotalSpeedMuti(), static_cast<float>(1.1));
  EXPECT_THAT(Notes(), ElementsAre("CMD_BUY_BOOSTER(11)"));
  EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{"exchange_booster", "action", "11_times"}));
  EXPECT_EQ(behaviour.Last().event_name, "exchange_booster");
  EXPECT_EQ(behaviour.Last().exchange_booster_type, "speed_multiple");
  EXPECT_EQ(behaviour.Last().exchange_booster_level, 1);
}

TEST_F(BoosterControllerTest, TooFewPlanesBuyNothing) {
  SavePlanes({{5, 0, true}, {3, 1, false}});
  EnterBoard();
  BoosterController boosters;
  ClearJournal();

  EXPECT_FALSE(boosters.CanBuyBooster(kSpeed));
  EXPECT_FALSE(boosters.CanBuyBooster(4)) << "no such type";
  // The question without a type is not tied to the speed booster, which is one level-5 plane short
  // here.
  EXPECT_TRUE(BoosterController::CanBuyBooster()) << "the offline booster's level-3 plane is there";
  boosters.BuyBooster(kSpeed);

  EXPECT_THAT(PlaneList(), ElementsAre("L5@0*", "L3@1"));
  EXPECT_EQ(NativeDataManager::Instance().CurCanBuySpeedBoosterLevel(), 1);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(BoosterControllerTest, TheExchangeBoosterLowersTheStarPriceBeforeItIsAnnounced) {
  SavePlanes({{3, 0, false}});
  EnterBoard();
  BoosterController boosters;
  ClearJournal();

  boosters.BuyBooster(kExchange);

  EXPECT_EQ(Stars().BoosterDiscount(), 0.8f);
  // The value 0.2 leaves a discount factor of 0.8, and 8000 is 0.8 of 10,000. The star note has to
  // come first, so that a listener to the purchase note already finds the new price.
  EXPECT_EQ(Value(Stars().ExchangeRate()), 8000.0);
  EXPECT_EQ(Value(Stars().CurrentExchangePrice()), 8000.0);
  EXPECT_THAT(Notes(), ElementsAre("CMD_STAR_CHANGED", "CMD_BUY_BOOSTER(21)"));
}

TEST_F(BoosterControllerTest, EveryLevelBoughtLeavesNothingOnSale) {
  OwnSpeed(2);
  // One level-6 plane would pay for row 12, so the refusal below comes from the missing level 3
  // and not from a lack of planes.
  SavePlanes({{6, 0, false}});
  EnterBoard();
  BoosterController boosters;

  EXPECT_EQ(boosters.SpeedBooster_CurCanBuy()->BoosterId, 0);
  EXPECT_FALSE(boosters.CanBuyBooster(kSpeed));
  EXPECT_EQ(boosters.GetBoosterMax(kSpeed)->BoosterId, 12);
}

}  // namespace
}  // namespace progression_testing
