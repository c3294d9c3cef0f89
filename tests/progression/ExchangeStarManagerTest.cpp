/*
 * Checks the exchange of coins for event stars: choosing a count, pricing it, paying, saving and
 * announcing. A star costs 10000 coins, less the booster's cut, and the manager keeps the chosen
 * count and its price in step. Saved stars and the booster level are stored before EnterBoard,
 * which reads them; coins and the count are set afterwards. Clearing the journal before an action
 * leaves only the notifications that action sends.
 */
#include "progression/ExchangeStarManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "UpgradeFixture.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/EventLogger.h"
#include "support/AnalyticsRecords.h"
#include "support/BehaviorRecords.h"

namespace progression_testing {
namespace {

using testing::ElementsAre;

class ExchangeStarManagerTest : public UpgradeFixture {
 protected:
  // The exchange test reads statistics events, so the logger is started with a test configuration
  // before any board is entered.
  ExchangeStarManagerTest() { testing_support::StartEventLoggerWithTestConfig(); }
  void Count(double stars) { Stars().InputSubmitNum(BigNumber().SetNumber(stars)); }
  double Count() { return Value(Stars().CurrentExchangeNum()); }
  double Price() { return Value(Stars().CurrentExchangePrice()); }
};

struct CountCase {
  const char* name;
  double coins;
  double startCount;
  // The argument of PlusNumber and MinusNumber is a step number, not an amount; larger step
  // numbers change the count by larger amounts.
  std::function<void(ExchangeStarManager&)> step;
  double count;
};

class StarCountTest : public ExchangeStarManagerTest, public testing::WithParamInterface<CountCase> {};

TEST_P(StarCountTest, EachStepSetsTheCountAndItsPrice) {
  const CountCase& test = GetParam();
  EnterBoard();
  SetCoins(test.coins);
  Count(test.startCount);

  test.step(Stars());

  EXPECT_EQ(Count(), test.count);
  // No booster is written in these cases, so the full price applies.
  EXPECT_EQ(Price(), test.count * 10000.0);
}

// Step 1 is free of the coin check: 5000 coins still allow a count of 2. Step 2 from a count of 2
// needs more than 3 * 10000 coins, so 30000 is refused and 30001 passes. Step 20 moves by ten and
// step 35 by a hundred, so 5 becomes 105. Taking ten from 5 stops at 1, and 123456 coins buy 12
// whole stars. Only typed input can set the count to 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, StarCountTest,
    testing::Values(
        CountCase{"FirstPlusIsUnchecked", 5000, 1, [](ExchangeStarManager& s) { s.PlusNumber(1); }, 2},
        CountCase{"PlusStepNeedsStrictlyLessThanTheCoins", 30000, 2, [](ExchangeStarManager& s) { s.PlusNumber(2); },
                  2},
        CountCase{"PlusStepBelowTheCoins", 30001, 2, [](ExchangeStarManager& s) { s.PlusNumber(2); }, 3},
        CountCase{"TenthStepAddsOne", 1e6, 1, [](ExchangeStarManager& s) { s.PlusNumber(10); }, 2},
        CountCase{"TwentiethStepAddsTen", 1e6, 1, [](ExchangeStarManager& s) { s.PlusNumber(20); }, 11},
        CountCase{"ThirtiethStepAddsAHundred", 1e7, 5, [](ExchangeStarManager& s) { s.PlusNumber(35); }, 105},
        CountCase{"MinusFromTwo", 0, 2, [](ExchangeStarManager& s) { s.MinusNumber(1); }, 1},
        CountCase{"MinusAtOneChangesNothing", 0, 1, [](ExchangeStarManager& s) { s.MinusNumber(1); }, 1},
        CountCase{"MinusNeverGoesBelowOne", 0, 5, [](ExchangeStarManager& s) { s.MinusNumber(20); }, 1},
        CountCase{"MinusTwentiethStepTakesTen", 0, 25, [](ExchangeStarManager& s) { s.MinusNumber(20); }, 15},
        CountCase{"MaxBuysWholeStars", 123456, 1, [](ExchangeStarManager& s) { s.ExchangeMaxNum(); }, 12},
        CountCase{"MaxBelowOneStarIsOne", 5000, 3, [](ExchangeStarManager& s) { s.ExchangeMaxNum(); }, 1},
        CountCase{"MinIsOne", 1e6, 40, [](ExchangeStarManager& s) { s.ExchangeMinNum(); }, 1},
        CountCase{"InputZero", 1e6, 1, [](ExchangeStarManager& s) { s.InputSubmitNum(BigNumber()); }, 0}),
    [](const testing::TestParamInfo<CountCase>& param) { return param.param.name; });

// Two rules differ at equality: adding a star needs coins above the new price, while paying
// accepts coins equal to it.
TEST_F(ExchangeStarManagerTest, TheStepCheckIsStrictBeyondTheFirstStar) {
  EnterBoard();
  SetCoins(30000);
  Count(2);

  EXPECT_FALSE(Stars().IsCouldPlusStar(0)) << "three stars would cost exactly the coins";
  EXPECT_TRUE(Stars().IsMoneyEnough()) << "two stars cost less";
  Count(3);
  EXPECT_TRUE(Stars().IsMoneyEnough()) << "coins equal to the price are enough";
}

TEST_F(ExchangeStarManagerTest, AnExchangePaysSavesLogsAndResetsTheCount) {
  // The saved plane of level 4 is where the "4" in the logged first exchange comes from.
  SavePlanes({{4, 0, false}});
  EnterBoard();
  SetCoins(25000);
  Count(2);
  ClearJournal();

  Stars().ExchangeStar();

  // Two stars cost 20000, which leaves 5000 of the 25000 coins.
  EXPECT_EQ(Value(Money().CurrentUserMoney()), 5000.0);
  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 2.0);
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedEventStar(), R"({"number":2.0,"units":0})");
  EXPECT_EQ(Count(), 1.0);
  EXPECT_EQ(Price(), 10000.0);
  EXPECT_FALSE(CommonDataManager::Instance().IsFirstExchangeBadge());
  EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{"first_exbadge_level", "action", "4"}));
  EXPECT_EQ(behaviour.Last().event_name, "exchange_medal");
  EXPECT_EQ(behaviour.Last().exchange_medal_amount, 2.0f);
  EXPECT_EQ(behaviour.Last().exchange_medal_unit, 0.0f);
  EXPECT_THAT(Entries("CMD_"), ElementsAre("CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM", "CMD_STAR_CHANGED",
                                           "CMD_TWOLEVEL_MONEY_CHANGED"));

  const std::size_t logged = testing_support::StatisticsEvents().size();
  // The count went back to 1 after the first exchange, so 10000 coins pay for exactly one more
  // star and the total becomes 3.
  SetCoins(10000);
  Stars().ExchangeStar();
  EXPECT_EQ(testing_support::StatisticsEvents().size(), logged) << "the first exchange is logged once";
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedEventStar(), R"({"number":3.0,"units":0})");
}

TEST_F(ExchangeStarManagerTest, SavedStarsAndTheExchangeBoosterAreReadAtStart) {
  WriteBoosters({{21, 3, 1, 0.2, 3, 1}});
  // The saved level is the next one to buy, so 2 means that the booster written above is owned.
  NativeDataManager::Instance().SetCurCanBuyExchangeBoosterLevel(2);
  NativeDataManager::Instance().SetUserOwnedEventStar(R"({"number":7.0,"units":0})");

  EnterBoard();

  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 7.0);
  // This is the factor applied to the price, not the part cut off: 1 - 0.2 = 0.8, and 10000 * 0.8
  // = 8000. Without a booster it is 1, not 0.
  EXPECT_EQ(Stars().BoosterDiscount(), 0.8f);
  EXPECT_EQ(Value(Stars().ExchangeRate()), 8000.0);
  EXPECT_EQ(Price(), 8000.0);
  EXPECT_THAT(Notes(), ElementsAre("CMD_STAR_CHANGED"));
}

TEST_F(ExchangeStarManagerTest, AnEmptySaveIsNoStarsAndNoBoosterKeepsTheFullPrice) {
  EnterBoard();

  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 0.0);
  EXPECT_EQ(Stars().BoosterDiscount(), 1.0f);
  EXPECT_EQ(Price(), 10000.0);
  // Loading announces stars only when some were saved; an empty save sends nothing.
  EXPECT_TRUE(Notes().empty());
}

TEST_F(ExchangeStarManagerTest, RewardStarsAnnounceBothChangesAndEquipmentPaysQuietly) {
  EnterBoard();
  ClearJournal();

  Stars().AddStars(BigNumber().SetNumber(12.0));
  EXPECT_THAT(Notes(), ElementsAre("CMD_TWOLEVEL_MONEY_CHANGED", "CMD_STAR_CHANGED"));

  ClearJournal();
  // Takes five stars with units 0 and saves the rest, but sends no notification. A purchase
  // through the equipment manager sends CMD_TWOLEVEL_MONEY_CHANGED after its own
  // CMD_BUY_EQUIPMENT, so listeners see the new row first.
  Stars().BuyEquip(5, 0);
  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 7.0);
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedEventStar(), R"({"number":7.0,"units":0})");
  EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace progression_testing
