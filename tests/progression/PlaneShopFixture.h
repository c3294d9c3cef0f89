#pragma once

#include <string>

#include "MainScreenFixture.h"
#include "board/UserDataManager.h"
#include "progression/PlaneShopView.h"
#include "progression/ShopPlaneItem.h"

namespace progression_testing {

// The real game, headless, with the plane shop opened from the facade on a
// new install (planes only) unless a test seeds an older first install; its
// rows found by the level they show. Windows the game does not have yet are
// plain stand-ins (PlainWindows), so their requests can be seen.
class PlaneShopFixture : public main_screen_testing::MainScreenFixture {
 protected:
  // The store made by an install of the older generation of upgrades.
  void StartOlderGame();
  static void SetCoins(double coins);
  static bool IsActive(engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
  static std::string LabelOf(engine::GameObject* object);
  static std::string SpriteOf(engine::GameObject* object);
  void TapObject(engine::GameObject* object);
  void Shot(const std::string& file);
  static UserDataManager& Planes();
  static double Coins();
  static double Value(const BigNumber& number);
  void OpenShop();
  // The shop's row that shows the level now; null when none does.
  static ShopPlaneItem* Row(int level);
  // An object of the row by name.
  static engine::GameObject* InRow(int level, const std::string& name);
  void TapInRow(int level, const std::string& name);
  static PlaneShopView* Shop();
  // Makes the board's highest level `level` (the unlock windows closed).
  void ReachLevel(int level);
  // Every cell of the apron taken by level-1 planes.
  static void FillApron();
};

}  // namespace progression_testing
