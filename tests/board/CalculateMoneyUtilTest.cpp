/*
 * Checks the income formulas for laps, the HUD, time away and boosts against small tables with
 * round numbers. A test sets up planes, equipment, boosters and membership, enters the board and
 * compares the amounts as plain doubles. The formulas share their inputs but not their factors:
 * parked planes, the free bonus or the speed-up count in some and not in others. Expected values
 * repeat the float arithmetic of the code, because the comparisons allow almost no rounding
 * difference.
 */
#include "board/CalculateMoneyUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EconomyFixture.h"
#include "board/GameStateManager.h"
#include "foundation/save/NativeDataManager.h"

namespace board_testing {
namespace {

// A board whose plane level n earns 10 x n coins a second.
class CalculateMoneyUtilTest : public EconomyFixture {
 protected:
  // In these rows track equipment adds 0.05 at level 1 and 0.1 at level 2. Boosters of type 1 are
  // the offline ones, worth 0.2 and 0.4, and those of type 2 the speed ones, worth 1 and 2. Time
  // away pays 100 percent for the first two hours and 50 percent from there to the eighth.
  CalculateMoneyUtilTest() {
    std::vector<PlaneRow> rows;
    for (int level = 1; level <= 12; ++level) rows.push_back({level, 10, 1000.0 * level, 1.1, 1, 10.0 * level});
    WritePlaneLevels(rows);
    WriteEquipment({{101, 1, 0.05, 1}, {102, 1, 0.1, 2}, {201, 2, 0.02, 1}});
    WriteBoosters({{1, 1, 1, 0.2}, {2, 1, 2, 0.4}, {11, 2, 1, 1.0}, {12, 2, 2, 2.0}});
    WriteOfflineRevenue({{0, 2, 100}, {2, 8, 50}});
  }

  // Units count powers of a thousand: number 2.5 with units 2 is 2,500,000.
  static double Value(BigNumber number) { return number.number * std::pow(1000.0, number.units); }

  static void SetFreeBonusRate(int rate) {
    FreeBonusSaveModel bonus;
    bonus.Rate = rate;
    GameStateManager::Instance().SetCurrentFreeBonus(bonus);
  }
  // The save holds the next level on sale, so owning level 2 is stored as 3. The two booster
  // helpers below follow the same rule.
  static void OwnTrackEquipment(int level) { NativeDataManager::Instance().SetCurCanBuyTrackEquipLevel(level + 1); }
  static void OwnSpeedBooster(int level) { NativeDataManager::Instance().SetCurCanBuySpeedBoosterLevel(level + 1); }
  static void OwnOfflineBooster(int level) { NativeDataManager::Instance().SetCurCanBuyOfflineBoosterLevel(level + 1); }

  // Ten flying planes switch the ten-plane bonus on.
  void FlyTenPlanes() {
    std::vector<SavedPlane> planes;
    for (int cell = 0; cell < 10; ++cell) planes.push_back({1, cell, true});
    SavePlanes(planes);
  }
};

// One lap worth P = 1000 coins at factor 1.0.
struct LapCase {
  const char* name;
  bool vip;
  float pathScale;
  int speedBooster;  // level owned, 0 for none
  bool tenPlanes;
  int rate;
  double expected;
};

class LapIncomeTest : public CalculateMoneyUtilTest, public testing::WithParamInterface<LapCase> {};

TEST_P(LapIncomeTest, ALapPaysItsFactors) {
  const LapCase& lap = GetParam();
  // Membership, boosters, planes and the bonus rate are all set before the board is entered. A
  // booster level of 0 leaves the save untouched.
  neighbours->isVip = lap.vip;
  if (lap.speedBooster) OwnSpeedBooster(lap.speedBooster);
  if (lap.tenPlanes) FlyTenPlanes();
  SetFreeBonusRate(lap.rate);
  EnterBoard();
  const BigNumber money(1000.0, 0);

  const BigNumber profit = CalculateMoneyUtil::GetRealProfit(money, lap.pathScale);

  EXPECT_DOUBLE_EQ(Value(profit), lap.expected);
  EXPECT_EQ(money.number, 1000.0) << "the amount handed in stays as it was";
}

// Float factors widened to double, as the laps compute them.
constexpr double kThird = static_cast<double>(1.3333334f);
// A member's lap at factor 1.2 pays 1.5 / 1.2 = 1.25. The division is done in float and then
// widened, since 0.1f, for one, is not the same double as 0.1.
constexpr double kVipSlow = static_cast<double>(1.5f / 1.2f);
constexpr double kVipFast = static_cast<double>((1.5f + 1.5f) / 1.8f);
constexpr double kTenth = static_cast<double>(0.1f);
// Speed booster of value 1: (1 + 1) / (1 + 0.25).
constexpr double kBoosterLap = static_cast<double>(2.0f / 1.25f);
// Both factors multiply in float before widening: 1.3333 x 1.6 gives about 2.1333.
constexpr double kBoosterLapSpedUp = static_cast<double>(1.3333334f * (2.0f / 1.25f));

// Sped up, a normal lap pays 2 / 1.5 = 1.3333, as it earns double but is flown 1.5 times faster.
// Path factors count only for the kind of player they belong to: 1.2 for a non-member and 1.5 for
// a member pay the plain 1000. The ten-plane bonus is added before the free bonus multiplies, so
// both together give (1000 + 100) x 2 = 2200.
INSTANTIATE_TEST_SUITE_P(
    Factors, LapIncomeTest,
    testing::Values(LapCase{"Normal", false, 1.0f, 0, false, 1, 1000.0},
                    LapCase{"NormalSpedUp", false, 1.5f, 0, false, 1, 1000.0 * kThird},
                    LapCase{"NormalAtAVipFactor", false, 1.2f, 0, false, 1, 1000.0},
                    LapCase{"Vip", true, 1.2f, 0, false, 1, 1000.0 * kVipSlow},
                    LapCase{"VipSpedUp", true, 1.8f, 0, false, 1, 1000.0 * kVipFast},
                    LapCase{"VipAtTheNormalFactor", true, 1.5f, 0, false, 1, 1000.0},
                    LapCase{"FreeBonus", false, 1.0f, 0, false, 3, 3000.0},
                    LapCase{"TenPlanes", false, 1.0f, 0, true, 1, 1000.0 + 1000.0 * kTenth},
                    LapCase{"TenPlanesWithFreeBonus", false, 1.0f, 0, true, 2, (1000.0 + 1000.0 * kTenth) * 2},
                    LapCase{"SpeedBooster", false, 1.0f, 1, false, 1, 1000.0 * kBoosterLap},
                    LapCase{"SpeedBoosterSpedUp", false, 1.5f, 1, false, 1, 1000.0 * kBoosterLapSpedUp}),
    [](const testing::TestParamInfo<LapCase>& lap) { return std::string(lap.param.name); });

TEST_F(CalculateMoneyUtilTest, NamedLapFactorsMatchTheFlightsSpeeds) {
  neighbours->isVip = true;
  EnterBoard();

  EXPECT_FLOAT_EQ(CalculateMoneyUtil::GetProfitPerPath(1.2f), 1.25f);
  EXPECT_FLOAT_EQ(CalculateMoneyUtil::GetProfitPerPath(1.8f), 1.6666666f);
  EXPECT_EQ(CalculateMoneyUtil::GetProfitPerPath(1.0f), 1.0f);
}

TEST_F(CalculateMoneyUtilTest, EquipmentAdditionIsTheOwnedTrackLevelPlusTheTrackCard) {
  OwnTrackEquipment(2);
  neighbours->trackProfitCard = 0.25f;
  EnterBoard();

  // Level 2 counts with its own 0.1 and not with the 0.05 of level 1 on top, so the card brings
  // the sum to 0.35 and the lap to 1350.
  EXPECT_EQ(CalculateMoneyUtil::GetEquipAddition(), 0.1f + 0.25f);
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetRealProfit(BigNumber(1000.0, 0), 1.0f)),
                   1000.0 + 1000.0 * static_cast<double>(0.1f + 0.25f));
}

TEST_F(CalculateMoneyUtilTest, NoTrackEquipmentOwnedAddsNothing) {
  EnterBoard();

  EXPECT_EQ(CalculateMoneyUtil::GetEquipAddition(), 0.0f);
}

TEST_F(CalculateMoneyUtilTest, HudIncomeCountsOnlyFlyingPlanesWithTheirTapBoost) {
  SavePlanes({{1, 0, true}, {2, 1, true}, {5, 2, false}});
  EnterBoard();
  // Entry "1" is the level 2 plane, whose 20 coins double to 40. The level 5 plane is parked and
  // its 50 coins stay out.
  Inventory().UserOwnedPlaneDic().At("1")->TmpSpeed = 2.0;

  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetTotalProfitPerSec()), 10.0 + 40.0);
}

TEST_F(CalculateMoneyUtilTest, HudIncomeDoublesWhileSpedUpAndRisesForAMember) {
  SavePlanes({{3, 0, true}});
  neighbours->isVip = true;
  EnterBoard();
  // The speed-up doubles the 30 coins and membership adds half again, which makes 90.
  Timer().AddSpeedUpTime();

  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetTotalProfitPerSec()), 30.0 * 2 * 1.5);
}

// With a speed booster of value 1 the planes fly 1.25 times faster and each
// lap pays 1.6 times more, so the laps earn twice the base a second; the HUD
// shows the per-lap factor alone.
TEST_F(CalculateMoneyUtilTest, HudIncomeWithASpeedBoosterShowsThePerLapFactor) {
  SavePlanes({{1, 0, true}});
  OwnSpeedBooster(1);
  EnterBoard();

  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetTotalProfitPerSec()), 10.0 * kBoosterLap);
}

TEST_F(CalculateMoneyUtilTest, NoPlanesEarnNothing) {
  EnterBoard();

  EXPECT_EQ(Value(CalculateMoneyUtil::GetTotalProfitPerSec()), 0.0);
  EXPECT_EQ(Value(CalculateMoneyUtil::GetBaseProfitPerSec()), 0.0);
  EXPECT_EQ(Value(CalculateMoneyUtil::GetBoostProfitPerPec()), 0.0);
}

TEST_F(CalculateMoneyUtilTest, BaseIncomeCountsEveryPlaneAndAMembersOfflineFactor) {
  SavePlanes({{1, 0, true}, {4, 1, false}});
  EnterBoard();
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBaseProfitPerSec()), 50.0);

  // Membership is switched on after the board was entered and still counts, so it is read at each
  // call. The parked plane is in the base too: (10 + 40) x 1.8 = 90.
  neighbours->isVip = true;
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBaseProfitPerSec()), 50.0 * static_cast<double>(1.2f * 1.5f));
}

struct OfflineCase {
  const char* name;
  bool newSystem;
  float offlineCard;
  float hours;
  float paidSeconds;
};

class OfflineBandTest : public CalculateMoneyUtilTest, public testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineBandTest, HoursAwayPayTheirSeconds) {
  const OfflineCase& away = GetParam();
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(away.newSystem);
  neighbours->offlineTimeCard = away.offlineCard;
  EnterBoard();

  EXPECT_FLOAT_EQ(CalculateMoneyUtil::QuivalentRevenueSecond(away.hours), away.paidSeconds);
}

// In the old system five hours pay 2 x 3600 + 3 x 1800 = 12600 s, and ten hours stop at the
// eighth: 7200 + 6 x 1800 = 18000 s. The new system pays in full up to a cap of two hours plus the
// card: with a card of 4 that is six hours or 21600 s, without one 7200 s.
INSTANTIATE_TEST_SUITE_P(Bands, OfflineBandTest,
                         testing::Values(OfflineCase{"OldWithinTheFirstBand", false, 0, 1, 3600},
                                         OfflineCase{"OldAtTheFirstBandsEnd", false, 0, 2, 7200},
                                         OfflineCase{"OldIntoTheHalfBand", false, 0, 5, 12600},
                                         OfflineCase{"OldBeyondTheLastBand", false, 0, 10, 18000},
                                         OfflineCase{"OldIgnoresTheCard", false, 4, 3, 9000},
                                         OfflineCase{"NewBelowTheCap", true, 4, 3, 10800},
                                         OfflineCase{"NewCapped", true, 4, 7, 21600},
                                         OfflineCase{"NewWithoutACard", true, 0, 5, 7200}),
                         [](const testing::TestParamInfo<OfflineCase>& away) { return std::string(away.param.name); });

TEST_F(CalculateMoneyUtilTest, OfflineCapFollowsTheOfflineCardInEitherSystem) {
  neighbours->offlineTimeCard = 4;
  EnterBoard();

  // The cap reads two plus four hours even in the old system, although the paid seconds there
  // ignore the card.
  EXPECT_EQ(CalculateMoneyUtil::GetOfflineMaxLimitTime(), 21600.0f);
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
  EXPECT_EQ(CalculateMoneyUtil::GetOfflineMaxLimitTime(), 21600.0f);
}

// Offline money: base a second x paid seconds x (equipment + 1) x the offline
// and speed boosters; free bonus, ten planes and the speed-up do not count.
TEST_F(CalculateMoneyUtilTest, OfflineMoneyMultipliesTheBaseByPaidSecondsEquipmentAndBoosters) {
  FlyTenPlanes();
  OwnTrackEquipment(1);
  OwnOfflineBooster(2);
  OwnSpeedBooster(1);
  SetFreeBonusRate(3);
  EnterBoard();
  Timer().AddSpeedUpTime();

  // Takes seconds, unlike QuivalentRevenueSecond, which takes hours. Five hours in the old system
  // pay 12600 s, so the result is 100 x 12600 x 1.05 x 2.8 = 3,704,400.
  const BigNumber money = CalculateMoneyUtil::GetOfflineMoney(5 * 3600);

  const double base = 10 * 10.0;
  const double boosters = static_cast<double>(1.4f * 2.0f);
  EXPECT_DOUBLE_EQ(Value(money), base * 12600.0 * static_cast<double>(1.05f) * boosters);
}

TEST_F(CalculateMoneyUtilTest, BoostCountsTheTenBestPlanesOfANonMember) {
  std::vector<SavedPlane> planes;
  // Levels 1 to 11, with every second plane parked: the choice of the best ten goes by level and
  // not by whether a plane flies.
  for (int cell = 0; cell < 11; ++cell) planes.push_back({cell + 1, cell, cell % 2 == 0});
  SavePlanes(planes);
  EnterBoard();

  // Levels 2 to 11: 10 x (2 + ... + 11) = 650; level 1 is left out.
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBoostProfitPerPec()), 650.0);
}

TEST_F(CalculateMoneyUtilTest, BoostOfAMemberCountsTwelvePlanesAtTheMembersSpeed) {
  std::vector<SavedPlane> planes;
  // The levels run down from 12 to 1, all parked. Their sum of 78 gives 780 coins, and membership
  // raises that to 1170.
  for (int cell = 0; cell < 12; ++cell) planes.push_back({12 - cell, cell});
  SavePlanes(planes);
  neighbours->isVip = true;
  EnterBoard();

  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBoostProfitPerPec()), 780.0 * 1.5);
}

TEST_F(CalculateMoneyUtilTest, BoostMoneyPaysHoursOrSecondsWithEquipmentAndTheSpeedBooster) {
  SavePlanes({{2, 0}, {3, 1, true}});
  OwnTrackEquipment(2);
  OwnSpeedBooster(2);
  SetFreeBonusRate(2);
  EnterBoard();

  // The speed booster of value 2 counts in full as 1 + 2 and is not divided by the faster flight
  // as in a lap. That makes 50 x 1.1 x 3 = 165 coins a second, and the free bonus rate of 2 set
  // above does not enter. Four hours then pay 2,376,000 and ninety seconds 14,850.
  const double perSecond = 50.0 * static_cast<double>(1.1f) * 3.0;
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBoostProfitPerPec()), perSecond);
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetBoostMoney(4)), perSecond * 4 * 3600);
  EXPECT_DOUBLE_EQ(Value(CalculateMoneyUtil::GetSecondsBoostMoney(90)), perSecond * 90);
}

}  // namespace
}  // namespace board_testing
