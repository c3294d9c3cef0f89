/*
 * Plays through upgrades from purchase to effect and checks that they change what the player earns
 * or pays. The first scenario buys a booster, a star and runway equipment on an older store,
 * measuring a lap before and after the steps that affect earnings. The second levels a prop card
 * on a new install and compares plane prices. Which set of upgrades is offered depends on the
 * store's first-install version, so each test asserts the generation before going on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardViewFixture.h"
#include "board/CalculateMoneyUtil.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/BoosterController.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace {

using Varkel::WindowID;

// A player's upgrades through the game's screens, on a store of each
// generation: boosters, stars and equipment on an older store, prop cards
// on a new install.
class UpgradeScenarioTest : public board_view_testing::BoardViewFixture {
 protected:
  static double Value(BigNumber number) { return number.number * std::pow(1000.0, number.units); }
  static double Coins() { return Value(InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney()); }
  void TapOn(const char* name) {
    // The object has to be present: the result of Find is dereferenced unchecked. The two frames
    // afterwards let the tap be handled before the test goes on.
    host.Tap(ScreenOf(*engine::GameObject::Find(name)));
    host.Step(2);
  }
  void Open(WindowID window) {
    GameUIUtils::OnShowWindow(window);
    host.RunFor(0.5);
  }
  void Close(WindowID window) {
    GameUIUtils::OnCloseWindow(window);
    host.RunFor(0.3);
  }
  // Runs until the flying planes have finished `laps` more laps; the coins
  // earned and the seconds it took.
  struct Laps {
    double coins;
    double seconds;
  };
  Laps RunLaps(int laps) {
    const int arrived = Count(NotifyConst::CMD_PLANE_ARRIVE_TO_END);
    const double coins = Coins();
    const double start = engine::Time::ScaledTime();
    // Arrivals are counted from the number already recorded, so earlier laps do not matter. The
    // cap of 60 * 60 = 3,600 frames ends the loop even when no plane flies, and the result then
    // covers those frames.
    for (int frame = 0; frame < 60 * 60 && Count(NotifyConst::CMD_PLANE_ARRIVE_TO_END) < arrived + laps; ++frame) {
      host.Step();
    }
    return {Coins() - coins, engine::Time::ScaledTime() - start};
  }
};

TEST_F(UpgradeScenarioTest, AnOlderStoreBuysASpeedBoosterStarsAndTrackEquipment) {
  // Version and planes have to be in the store before StartGame, which loads them.
  CommonDataManager::Instance().SetVersionCode("1.11.0");
  SavePlanes({{8, 0}, {5, 3, true}});
  StartGame();
  ASSERT_FALSE(GameStateManager::Instance().UseNewQuestAndUpgradeVersion());
  // This lap is thrown away so that the measured one begins at an arrival and covers a full round.
  // The same is done after each upgrade, where the first lap would mix old and new speed or pay.
  RunLaps(1);
  const Laps before = RunLaps(1);

  Open(WindowID::WindowID_BoosterView);
  TapOn("_SpeedButton");
  Close(WindowID::WindowID_BoosterView);
  ASSERT_EQ(NativeDataManager::Instance().CurCanBuySpeedBoosterLevel(), 2);
  RunLaps(1);
  const Laps boosted = RunLaps(1);
  EXPECT_LT(boosted.seconds, before.seconds) << "the flying plane speeds up";
  EXPECT_GT(boosted.coins, before.coins) << "and pays more per lap";

  Open(WindowID::WindowID_StarView);
  TapOn("_ExchangeBtn");
  Close(WindowID::WindowID_StarView);
  ExchangeStarManager& stars = *InstanceManager::Instance().ExchangeStarManager();
  ASSERT_EQ(Value(stars.UserOwnedEventStarNum()), 1.0);
  // One star was bought and twenty are added, giving 21. Any balance below that after the purchase
  // shows that the equipment was paid for in stars.
  stars.AddStars(BigNumber().SetNumber(20.0));

  EquipmentManager& equipment = *InstanceManager::Instance().EquipmentManager();
  equipment.OnBuyEquipment(equipment.GetTrackEquipModelByLevel(1));
  EXPECT_EQ(equipment.CurOwnedTrackModel()->EquipLevel, 1);
  EXPECT_LT(Value(stars.UserOwnedEventStarNum()), 21.0);
  RunLaps(1);
  const Laps equipped = RunLaps(1);
  // The 2% margin keeps a tiny difference between two laps from passing as the runway's bonus.
  EXPECT_GT(equipped.coins, boosted.coins * 1.02) << "the runway adds to every lap";
}

TEST_F(UpgradeScenarioTest, ANewInstallLevelsAPlaneDiscountCardAndThePlanePricesFall) {
  StartGame();
  ASSERT_TRUE(GameStateManager::Instance().UseNewQuestAndUpgradeVersion());
  UserDataManager& planes = Planes();
  // Taken before the card is levelled, as the later check is relative to this price.
  const double price = Value(planes.GetPlanePrice(1));
  PropManager& cards = *InstanceManager::Instance().PropManager();

  // Two cards and ten medals are enough for the first level, and the level-up uses up all ten
  // medals, as the zero count below shows.
  cards.AddCard(PropType::PlaneDiscount, 2);
  cards.AddMedals(10);
  ASSERT_TRUE(cards.IsCanLevelUpPropCard(PropType::PlaneDiscount));
  cards.LevelUpPropCard(PropType::PlaneDiscount);

  EXPECT_EQ(cards.GetCurrentMaxCardLevel(PropType::PlaneDiscount), 1);
  EXPECT_EQ(cards.GetCurrentMedalCount(), 0);
  // Level 1 takes 2% off: a price of 1,000 would become 980. The tolerance of a millionth of the
  // price absorbs floating-point rounding.
  EXPECT_NEAR(Value(planes.GetPlanePrice(1)), price * 0.98, price * 1e-6);
}

}  // namespace
