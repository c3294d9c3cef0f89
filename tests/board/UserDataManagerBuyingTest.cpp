/*
 * Checks what a purchase does to the coins, the price book, the owned planes and the save, and in
 * which order the rest of the game hears of it. A test first sets the saves and the neighbours'
 * answers, then enters the board, clears the journal, acts, and compares the journal and the
 * stored values. The later tests use the same board for the discount, income and speed factors,
 * the level raise and the badges. Saves go before EnterBoard because the board takes its starting
 * state from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EconomyFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

// Buying planes with coins, the price book's discounts, the HUD multipliers
// and the developer's level raise. Level n costs 1000 x n, rising by 1.1 a
// purchase; a new board holds 20,000 coins.
class UserDataManagerBuyingTest : public EconomyFixture {
 protected:
  // The last two numbers of a row pair a booster level with its speed addition: level 1 adds 1.0
  // and level 2 adds 0.5. The speed cases further down rest on these rows.
  UserDataManagerBuyingTest() { WriteBoosters({{11, 2, 1, 1.0}, {12, 2, 2, 0.5}}); }

  double Price(int level) { return Inventory().GetPlanePrice(level).number; }
  double Coins() { return Money().CurrentUserMoney().number; }
  static engine::Json SavedPriceBook() { return engine::JsonText::Parse(NativeDataManager::Instance().BoughtPlaneDic()); }

  // Leaves exactly `coins` in the balance.
  void HoldCoins(double coins) {
    // Spends the difference instead of setting the balance: from 20,000 down to 3,000 it takes
    // away 17,000. It can therefore only lower the balance. A failed ASSERT leaves this helper but
    // not the test that called it, which then runs on with the wrong balance.
    BigNumber spend;
    spend.SetNumber(Money().CurrentUserMoney()).Minus(BigNumber().SetNumber(coins));
    Money().MinusUserMoney(spend, "Test", false);
    ASSERT_EQ(Coins(), coins);
  }
};

TEST_F(UserDataManagerBuyingTest, CoinsExactlyEqualToThePriceBuyThePlane) {
  // The price book reaches up to the highest level ever shown, so level 3 has a price only if this
  // is saved before the board is built.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(3);
  EnterBoard();
  HoldCoins(3000);
  int purchases = 0;
  (void)GameStateManager::Instance().OnPurchasedPlaneAction.Add([&] { ++purchases; });
  // Drops what building the board and lowering the balance may have recorded, so that the exact
  // list below holds the purchase alone.
  ClearJournal();

  Inventory().BuyPlane(3, false, false);

  EXPECT_EQ(Coins(), 0.0);
  EXPECT_EQ(purchases, 1);
  // 3000 x 1.1 = 3300, in memory and in the saved book alike.
  EXPECT_DOUBLE_EQ(Price(3), 3300.0);
  EXPECT_DOUBLE_EQ(SavedPriceBook()["3"]["CurrentPrice"]["number"].get<double>(), 3300.0);
  ASSERT_EQ(Inventory().UserOwnedPlaneDic().Size(), 1u);
  const UserOwnedPlane& plane = *Inventory().UserOwnedPlaneDic().begin()->second;
  EXPECT_EQ(plane.OwnedPlaneLevel, 3);
  // The order is part of the contract: payment first, then the new price, then the plane, and the
  // tasks last. The false at the end of the plane notice, with box99, marks a purchase outside the
  // shop; shop purchases below carry box333 and true.
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM", "CMD_PLANE_PRICE_CHANGED",
                                   "CMD_ADD_PLANE(" + Describe(plane) + ",box99,false)", "MSDoAchieveGetPlaneTask(3)",
                                   "MSDoDailyGetNewPlaneTask(3)"));
}

TEST_F(UserDataManagerBuyingTest, OneCoinShortBuysNothing) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(3);
  EnterBoard();
  // One below the price of 3000, the nearest whole balance that must fail. The refusal sends no
  // notice and leaves the saved book as it was, character for character.
  HoldCoins(2999);
  const std::string savedBook = NativeDataManager::Instance().BoughtPlaneDic();
  ClearJournal();

  Inventory().BuyPlane(3, false, false);

  EXPECT_EQ(Coins(), 2999.0);
  EXPECT_EQ(Price(3), 3000.0);
  EXPECT_THAT(PlaneList(), IsEmpty());
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(NativeDataManager::Instance().BoughtPlaneDic(), savedBook);
}

// The two flags go to BuyPlane as its second and third arguments. PrintTo lets GoogleTest name the
// case in a failure instead of dumping the bytes of the struct.
struct FullApronCase {
  const char* name;
  bool isFromShop;
  bool isInGuide;

  friend void PrintTo(const FullApronCase& c, std::ostream* os) { *os << c.name; }
};

class BuyingOnAFullApron : public UserDataManagerBuyingTest, public testing::WithParamInterface<FullApronCase> {};

// Every way of buying needs a free cell for the plane: without one the
// purchase is refused before anything is paid.
TEST_P(BuyingOnAFullApron, IsRefusedBeforeAnythingIsPaid) {
  std::vector<SavedPlane> full;
  // One level-1 plane on each of the cells 0 to 11 fills the new board. Coins are plentiful,
  // 20,000 against a price of 1,000, so the lack of a cell is the only ground for a refusal.
  for (int cell = 0; cell < 12; ++cell) full.push_back({1, cell});
  SavePlanes(full);
  EnterBoard();
  ASSERT_FALSE(Positions().HasEmptyPos());
  const std::string savedBook = NativeDataManager::Instance().BoughtPlaneDic();
  const std::string savedCoins = NativeDataManager::Instance().CurrentUserMoney();
  int purchases = 0;
  (void)GameStateManager::Instance().OnPurchasedPlaneAction.Add([&] { ++purchases; });
  // Has to exist before the purchase, because the warning is checked from what it captured.
  engine::LogCapture log;
  ClearJournal();

  Inventory().BuyPlane(1, GetParam().isFromShop, GetParam().isInGuide);

  EXPECT_EQ(Coins(), 20000.0);
  EXPECT_EQ(Price(1), 1000.0);
  EXPECT_EQ(PlaneList().size(), 12u);
  EXPECT_EQ(purchases, 0);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(NativeDataManager::Instance().BoughtPlaneDic(), savedBook);
  // The save texts are compared as well as the live values, so a payment that was taken and then
  // given back in memory but left its mark in the save would still fail here.
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), savedCoins);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no free cell"));
}

INSTANTIATE_TEST_SUITE_P(Ways, BuyingOnAFullApron,
                         testing::Values(FullApronCase{"QuickBuy", false, false}, FullApronCase{"Shop", true, false},
                                         FullApronCase{"Tutorial", false, true}),
                         [](const testing::TestParamInfo<FullApronCase>& param) { return param.param.name; });

TEST_F(UserDataManagerBuyingTest, AKillRightAfterABuyKeepsThePaymentThePriceAndThePlaneTogether) {
  EnterBoard();
  // The cast to a reference throws if the preferences run on another backend, so the test cannot
  // go on with a write count that means nothing.
  const auto& disk = dynamic_cast<const engine::MemoryPrefBackend&>(engine::Prefs::Instance().Backend());
  const int writesBefore = disk.WriteCount();
  // No write count is negative, so -1 makes the comparison below fail if the price notice never
  // arrives.
  int writesWhenThePriceRose = -1;
  // The price notice falls between the payment and the adding of the plane, which makes it a probe
  // for a flush in the middle of the purchase. A flush there could leave a save with the coins
  // gone and no plane.
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_PLANE_PRICE_CHANGED,
      Varkel::NotificationDelegate([&](const Varkel::Notification&) { writesWhenThePriceRose = disk.WriteCount(); }));

  Inventory().BuyPlane(1, false, false);

  EXPECT_EQ(writesWhenThePriceRose, writesBefore) << "nothing reaches the disk between the payment and the plane";
  EXPECT_EQ(disk.WriteCount(), writesBefore + 1) << "the purchase is one flush";
  // From here on the values come from the save texts, not from the board: 20,000 - 1,000 = 19,000
  // coins, a price of 1,100 and one plane of level 1. All three must survive together.
  KillAndRestart();
  NativeDataManager& saves = NativeDataManager::Instance();
  EXPECT_DOUBLE_EQ(BigNumber::FromJson(engine::JsonText::Parse(saves.CurrentUserMoney())).number, 19000.0);
  EXPECT_DOUBLE_EQ(SavedPriceBook()["1"]["CurrentPrice"]["number"].get<double>(), 1100.0);
  const engine::Json planes = engine::JsonText::Parse(saves.UserOwnedPlaneDic());
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_EQ(planes.begin()->at("OwnedPlaneLevel").get<int>(), 1);
}

TEST_F(UserDataManagerBuyingTest, EveryPurchaseRaisesTheLevelsPriceByItsCoefficient) {
  EnterBoard();

  for (int i = 0; i < 3; ++i) Inventory().BuyPlane(1, false, false);

  // The three planes cost 1000, 1100 and 1210, together 3310, which leaves 16,690 coins and a
  // price of 1331. The products are written out so that their rounding follows the repeated
  // multiplication.
  EXPECT_DOUBLE_EQ(Price(1), 1000.0 * 1.1 * 1.1 * 1.1);
  EXPECT_DOUBLE_EQ(Coins(), 20000.0 - 1000.0 - 1100.0 - 1000.0 * 1.1 * 1.1);
  EXPECT_EQ(PlaneList().size(), 3u);
}

TEST_F(UserDataManagerBuyingTest, AShopPurchaseWithTheFreeUpgradeDueAndAVideoOpensTheOfferInstead) {
  EnterBoard();
  // The offer needs both flags; the next two tests take away first the video and then the due
  // upgrade.
  neighbours->freeUpgradeDue = true;
  neighbours->videoReady = true;
  ClearJournal();

  Inventory().BuyPlane(1, true, false);

  // The plane is paid for and its price rises although nothing lands on the board: the offer takes
  // the place of adding the plane, not of the purchase.
  EXPECT_EQ(Coins(), 19000.0);
  EXPECT_DOUBLE_EQ(Price(1), 1100.0);
  EXPECT_THAT(PlaneList(), IsEmpty());
  // The offer window opens before CMD_FREE_UPGRADE_PLANE is sent. Since the window gets no
  // context, that notice is what carries the level 1.
  EXPECT_THAT(journal, ElementsAre("CMD_MONEY_CHANGED", "CMD_MONEY_CHANGED_ANIM", "CMD_PLANE_PRICE_CHANGED",
                                   "ShouldShowFreeUpgrade(1)", "CanShowVideoAd(3)", "ShowWindow(10)",
                                   "CMD_FREE_UPGRADE_PLANE(1)", "LogEventByScene(try_show_freeupgrade,action,fill)",
                                   "UpdateFreeUpgradeShowTime()"));
  EXPECT_EQ(neighbours->lastWindowContext, nullptr);
}

TEST_F(UserDataManagerBuyingTest, AShopPurchaseWithTheFreeUpgradeDueButNoVideoAddsThePlane) {
  EnterBoard();
  // With videoReady left at its default the shop still asks for a video, logs "nofill" and falls
  // back to adding the plane, so the buyer does not go without it.
  neighbours->freeUpgradeDue = true;
  ClearJournal();

  Inventory().BuyPlane(1, true, false);

  const UserOwnedPlane& plane = *Inventory().UserOwnedPlaneDic().begin()->second;
  EXPECT_THAT(Entries("CMD_ADD_PLANE"), ElementsAre("CMD_ADD_PLANE(" + Describe(plane) + ",box333,true)"));
  EXPECT_THAT(Entries("LogEventByScene"), ElementsAre("LogEventByScene(try_show_freeupgrade,action,nofill)"));
  EXPECT_THAT(Entries("ShowWindow"), IsEmpty());
}

TEST_F(UserDataManagerBuyingTest, AShopPurchaseWithoutTheOfferAddsABoughtPlane) {
  EnterBoard();
  ClearJournal();

  Inventory().BuyPlane(1, true, false);

  const UserOwnedPlane& plane = *Inventory().UserOwnedPlaneDic().begin()->second;
  EXPECT_THAT(Entries("CMD_ADD_PLANE"), ElementsAre("CMD_ADD_PLANE(" + Describe(plane) + ",box333,true)"));
  // When no upgrade is due the video is not even asked for, and the offer leaves no log event.
  EXPECT_THAT(Entries("CanShowVideoAd"), IsEmpty());
  EXPECT_THAT(Entries("LogEventByScene"), IsEmpty());
}

TEST_F(UserDataManagerBuyingTest, ATutorialPurchaseGoesToTheTutorialsCell) {
  // The saved cell number counts from one while the board counts from zero, so 4 puts the plane on
  // cell 3.
  CommonDataManager::Instance().SetGuideBoughtPlane(4);
  EnterBoard();
  ClearJournal();

  Inventory().BuyPlane(1, false, true);

  EXPECT_THAT(PlaneList(), ElementsAre("L1@3"));
  EXPECT_THAT(Entries("CMD_ADD_PLANE"), ElementsAre("CMD_ADD_PLANE(L1@3,box99,false)"));
}

TEST_F(UserDataManagerBuyingTest, ALevelWithoutAPriceIsNeitherSoldNorPriced) {
  EnterBoard();
  engine::LogCapture log;

  // On a new board the highest level is 1, so the book holds no entry for level 5. Buying it logs
  // an error and changes nothing.
  Inventory().BuyPlane(5, false, false);

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no price"));
  EXPECT_EQ(Coins(), 20000.0);
  EXPECT_THAT(PlaneList(), IsEmpty());
  // Asking for the price directly throws instead of returning a zero. CheckPlaneLevelLegitimate is
  // the way to ask first; it takes the level as text, like the keys of the book.
  EXPECT_THROW(Inventory().GetPlanePrice(5), std::out_of_range);
  EXPECT_TRUE(Inventory().CheckPlaneLevelLegitimate("1"));
  EXPECT_FALSE(Inventory().CheckPlaneLevelLegitimate("5"));
}

TEST_F(UserDataManagerBuyingTest, GetPlanePriceHandsOutTheStoredNumber) {
  EnterBoard();

  // The returned reference points into the price book, so changing it changes the price itself. A
  // caller who wants to calculate with a price has to copy it first.
  Inventory().GetPlanePrice(1).SetNumber(5.0);

  EXPECT_EQ(Inventory().BoughtPlaneDic().At("1")->CurrentPrice.number, 5.0);
}

// Prices are kept discounted by the current plane discount; a new equipment
// discount rescales them from 0.10 + 0.05 to 0.15 + 0.05, by 0.80 / 0.85.
TEST_F(UserDataManagerBuyingTest, ANewEquipmentDiscountRescalesEveryPriceInSinglePrecision) {
  // Both discounts are taken over when the board is built, but the prices it starts with are still
  // the full 1000 and 2000. Only a later change of a discount rescales them.
  neighbours->cardEquipDiscount = 0.10f;
  neighbours->planeDiscountCard = 0.05f;
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(2);
  EnterBoard();

  Inventory().UpdatePlaneEquipDiscount(0.15f);

  // The same float operations in the same order as the inventory is expected to use, because the
  // prices are compared exactly. The factor is about 0.9412, so 1000 becomes about 941.18 and 2000
  // about 1882.35. Calculating it in double would differ in the last digits.
  const float factor = (1.0f - (0.15f + 0.05f)) * (1.0f / (1.0f - (0.10f + 0.05f)));
  EXPECT_NEAR(factor, 0.80 / 0.85, 1e-7);
  EXPECT_EQ(Price(1), 1000.0 * static_cast<double>(factor));
  EXPECT_EQ(Price(2), 2000.0 * static_cast<double>(factor));
  EXPECT_FLOAT_EQ(Inventory().EquipMultipiler(), 0.15f);
  // The saved number gets a small tolerance because it has gone through text and back.
  EXPECT_NEAR(SavedPriceBook()["2"]["CurrentPrice"]["number"].get<double>(), 2000.0 * static_cast<double>(factor),
              1e-9);
}

TEST_F(UserDataManagerBuyingTest, ANewTrackAdditionChangesTheIncomeFactorButNoPrice) {
  EnterBoard();

  Inventory().UpdateTrackAdd(0.3f);

  // The addition goes on top of a base of 1, so 0.3 gives 1.3.
  EXPECT_FLOAT_EQ(Inventory().PlaneProfitMultiplier(), 1.3f);
  EXPECT_EQ(Price(1), 1000.0);
}

// Equipment, card and the bonus of 0.1 for ten flying planes are added to 1, and the sum is
// multiplied by the rate. With everything on this is (0.1 + 0.25 + 1.1) x 3 = 4.35.
struct ProfitMultiplierCase {
  const char* name;
  float track;
  float card;
  bool tenPlanes;
  int rate;
  float expected;
};

class PlaneProfitMultiplierTest : public UserDataManagerBuyingTest,
                                  public testing::WithParamInterface<ProfitMultiplierCase> {};

TEST_P(PlaneProfitMultiplierTest, EquipmentCardAndTenPlanesTimesTheFreeBonus) {
  const ProfitMultiplierCase& factors = GetParam();
  neighbours->trackEquipMulti = factors.track;
  neighbours->trackProfitCard = factors.card;
  if (factors.tenPlanes) {
    std::vector<SavedPlane> planes;
    // The third value marks the plane as flying. Ten of them in the save are enough, because the
    // board counts the flying planes as it is built and switches the bonus on at ten.
    for (int cell = 0; cell < 10; ++cell) planes.push_back({1, cell, true});
    SavePlanes(planes);
  }
  FreeBonusSaveModel bonus;
  // A rate of 1 leaves the income as it is, so the cases without a free bonus can take the same
  // path.
  bonus.Rate = factors.rate;
  GameStateManager::Instance().SetCurrentFreeBonus(bonus);
  EnterBoard();

  EXPECT_EQ(Inventory().PlaneProfitMultiplier(), factors.expected);
}

// The expected values are float sums in a fixed order, since the test compares exactly; 1.35f in
// place of 0.1f + 0.25f + 1.0f could miss by one bit.
INSTANTIATE_TEST_SUITE_P(
    Factors, PlaneProfitMultiplierTest,
    testing::Values(ProfitMultiplierCase{"Nothing", 0, 0, false, 1, 1.0f},
                    ProfitMultiplierCase{"TenPlanesAndADoubleBonus", 0, 0, true, 2, 2.2f},
                    ProfitMultiplierCase{"EquipmentAndCard", 0.1f, 0.25f, false, 1, 0.1f + 0.25f + 1.0f},
                    ProfitMultiplierCase{"Everything", 0.1f, 0.25f, true, 3, (0.1f + 0.25f + 1.1f) * 3.0f}),
    [](const testing::TestParamInfo<ProfitMultiplierCase>& factors) { return std::string(factors.param.name); });

// nextSpeedBoosterLevel is the level that can be bought next, so the owned one is one lower: 1
// means none, 2 means booster 1 with its addition of 1.0, hence the factor 2.0.
struct SpeedMultiplierCase {
  const char* name;
  bool spedUp;
  bool vip;
  int nextSpeedBoosterLevel;
  float expected;
};

class PlaneSpeedMultiplierTest : public UserDataManagerBuyingTest,
                                 public testing::WithParamInterface<SpeedMultiplierCase> {};

TEST_P(PlaneSpeedMultiplierTest, SpeedUpMembershipAndTheOwnedSpeedBooster) {
  const SpeedMultiplierCase& factors = GetParam();
  neighbours->isVip = factors.vip;
  NativeDataManager::Instance().SetCurCanBuySpeedBoosterLevel(factors.nextSpeedBoosterLevel);
  EnterBoard();
  // The factor is read straight afterwards with no frame in between, so the speed-up cannot have
  // run out.
  if (factors.spedUp) Timer().AddSpeedUpTime();

  EXPECT_EQ(Inventory().PlaneSpeedMultiplier(), factors.expected);
}

// The factors multiply: 2.0 for the speed-up times 1.5 for membership is 3.0, and booster 2 makes
// it 3.0 x 1.5 = 4.5. In the last case the owned level would be 8, which has no row, and the
// factor stays 1.
INSTANTIATE_TEST_SUITE_P(
    Factors, PlaneSpeedMultiplierTest,
    testing::Values(SpeedMultiplierCase{"Nothing", false, false, 1, 1.0f},
                    SpeedMultiplierCase{"SpedUp", true, false, 1, 2.0f},
                    SpeedMultiplierCase{"Member", false, true, 1, 1.5f},
                    SpeedMultiplierCase{"SpedUpMember", true, true, 1, 3.0f},
                    SpeedMultiplierCase{"FirstSpeedBooster", false, false, 2, 2.0f},
                    SpeedMultiplierCase{"SecondSpeedBoosterSpedUpMember", true, true, 3, 3.0f * 1.5f},
                    SpeedMultiplierCase{"BoosterLevelWithoutARow", false, false, 9, 1.0f}),
    [](const testing::TestParamInfo<SpeedMultiplierCase>& factors) { return std::string(factors.param.name); });

TEST_F(UserDataManagerBuyingTest, APlanesIncomeIsItsLevelsRowTimesItsTapBoost) {
  // The last column is the income per second, so the level-2 plane on cell 0 earns 12.
  WritePlaneLevels({{1, 10, 1000, 1.1, 1, 7.5}, {2, 20, 2000, 1.1, 1, 12.0}});
  SavePlanes({{2, 0}});
  EnterBoard();
  UserOwnedPlane& plane = *Inventory().UserOwnedPlaneDic().At("0");

  EXPECT_EQ(plane.ProfitPerSec().number, 12.0);
  plane.TmpSpeed = 2.0;
  // 12 x 2 = 24, and the added 1 makes 25. The table row must still read 12 afterwards: the boost
  // and the sum work on a copy, because the row is shared by every plane of that level.
  BigNumber doubled = plane.ProfitPerSec();
  doubled.Add(1.0);

  EXPECT_EQ(doubled.number, 25.0);
  EXPECT_EQ(Tables().PlanesDataList()[1]->ProfitPerSec.number, 12.0);
}

TEST_F(UserDataManagerBuyingTest, TheDeveloperLevelRaiseAddsEachLevelAndAnnouncesThemOnce) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(4);
  EnterBoard();
  ClearJournal();

  Inventory().SetPlaneLevel(7);

  // From 4 to 7 the levels 5, 6 and 7 are added one by one, each with its price and its StartLevel
  // call. The unlock notice follows once, after the last of them, so listeners find the book
  // complete.
  EXPECT_EQ(Inventory().MaxPlaneLevel(), 7);
  EXPECT_EQ(Inventory().BoughtPlaneDic().Size(), 7u);
  for (int level = 5; level <= 7; ++level) EXPECT_EQ(Price(level), 1000.0 * level);
  EXPECT_THAT(Entries("CMD_UNLOCK_NEW_PLANE"), ElementsAre("CMD_UNLOCK_NEW_PLANE"));
  EXPECT_EQ(journal.back(), "CMD_UNLOCK_NEW_PLANE");
  // The developer's raise does not report a new top level the way a merge does.
  EXPECT_THAT(Entries("OnMaxPlaneLevelChange"), IsEmpty());
  EXPECT_THAT(Entries("StartLevel"), ElementsAre("StartLevel(5)", "StartLevel(6)", "StartLevel(7)"));
  EXPECT_EQ(NativeDataManager::Instance().MaxPlaneLevelEverShow(), 7);
}

TEST_F(UserDataManagerBuyingTest, TheDeveloperLevelRaiseIgnoresLowerLevelsAndRefusesUnknownOnes) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(4);
  EnterBoard();
  ClearJournal();
  engine::LogCapture log;

  // Level 4 is already reached and is passed over in silence; level 9 lies past the last row of
  // the table and is refused with an error. Neither changes the level or sends a notice.
  Inventory().SetPlaneLevel(4);
  Inventory().SetPlaneLevel(9);

  EXPECT_EQ(Inventory().MaxPlaneLevel(), 4);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "beyond the plane-level table"));
}

TEST_F(UserDataManagerBuyingTest, AnObtainedBadgeIsSavedAsCollected) {
  EnterBoard();

  Inventory().ObtainBadge("badge3");

  const engine::Json saved = engine::JsonText::Parse(NativeDataManager::Instance().UserOwnedBadgeDic());
  // Obtaining one badge writes the whole set of ten, with the other nine as not collected.
  EXPECT_EQ(saved.size(), 10u);
  EXPECT_TRUE(saved["badge3"]["isCollected"].get<bool>());
  EXPECT_FALSE(saved["badge4"]["isCollected"].get<bool>());
}

TEST_F(UserDataManagerBuyingTest, AnUnknownBadgeIsRefused) {
  EnterBoard();
  engine::LogCapture log;

  // The names end at badge10. The error repeats the name asked for, so the wrong caller can be
  // found.
  Inventory().ObtainBadge("badge11");

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "badge11"));
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedBadgeDic(), "");
}

}  // namespace
}  // namespace board_testing
