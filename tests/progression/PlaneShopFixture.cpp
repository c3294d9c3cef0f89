/*
 * Gives the shop tests their steps and readings on the running game: setting up coins, levels and
 * parked planes, opening the shop, and finding or tapping things in it. Lookups go from the window
 * object to PlaneShopView, to the row showing a level, to a named child of that row. Tests have to
 * start the game before they use the managers or open the shop. Readers give marker texts or null
 * when something is absent, so a test fails with a message.
 */
#include "PlaneShopFixture.h"

#include <cmath>

#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WrapList.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/PlanePage.h"
#include "ui/GameUIUtils.h"

namespace progression_testing {

UserDataManager& PlaneShopFixture::Planes() { return *InstanceManager::Instance().UserDataManager(); }

void PlaneShopFixture::SetCoins(double coins) {
  InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney().SetNumber(coins);
}

double PlaneShopFixture::Coins() {
  BigNumber& money = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
  // The amount is stored as a number and a power of 1000: number 20 with units 1 is 20,000.
  return money.number * std::pow(1000.0, money.units);
}

double PlaneShopFixture::Value(const BigNumber& number) { return number.number * std::pow(1000.0, number.units); }

// The plane tab is requested explicitly, and half a second is run so that the window is up before
// it is checked.
void PlaneShopFixture::OpenShop() {
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Plane));
  host.RunFor(0.5);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_PlaneShopView));
}

PlaneShopView* PlaneShopFixture::Shop() {
  engine::GameObject* window = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_PlaneShopView);
  return window != nullptr ? window->GetComponent<PlaneShopView>() : nullptr;
}

// Rows are recycled while the list scrolls, so the level is compared at the time of the call. Look
// the row up again after scrolling instead of keeping the pointer.
ShopPlaneItem* PlaneShopFixture::Row(int level) {
  PlaneShopView* shop = Shop();
  if (shop == nullptr) return nullptr;
  for (ShopPlaneItem* row : shop->gameObject().GetComponentsInChildren<ShopPlaneItem>(true)) {
    if (row->PlaneLevel() == level) return row;
  }
  return nullptr;
}

engine::GameObject* PlaneShopFixture::InRow(int level, const std::string& name) {
  ShopPlaneItem* row = Row(level);
  if (row == nullptr) {
    // The failure is recorded here and null returned. Without it a check such as
    // EXPECT_FALSE(IsActive(...)) would pass for a row that is not there.
    ADD_FAILURE() << "no row shows level " << level;
    return nullptr;
  }
  engine::Transform* found = row->transform().FindDeep(name);
  if (found == nullptr) ADD_FAILURE() << "row " << level << " has no " << name;
  return found != nullptr ? &found->gameObject() : nullptr;
}

void PlaneShopFixture::TapInRow(int level, const std::string& name) { TapObject(InRow(level, name)); }

void PlaneShopFixture::StartOlderGame() {
  // The version has to be stored before the game starts, as the boot then finds an existing older
  // install.
  CommonDataManager::Instance().SetVersionCode("1.11.0");
  StartGame();
}

std::string PlaneShopFixture::LabelOf(engine::GameObject* object) {
  auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
  return label ? label->Text() : "<no label>";
}

std::string PlaneShopFixture::SpriteOf(engine::GameObject* object) {
  auto* sprite = object ? object->GetComponent<engine::Sprite>() : nullptr;
  return sprite ? sprite->SpriteName() : "<no sprite>";
}

void PlaneShopFixture::Shot(const std::string& file) {
  engine::OffscreenRenderer renderer;
  renderer.SaveScreenshot(host.runtime(), file);
}

void PlaneShopFixture::TapObject(engine::GameObject* object) {
  if (object == nullptr) return;
  // The UI root maps the 1080 x 1920 screen onto y in [-1, 1].
  const engine::Vec2 world = object->transform().WorldPosition();
  host.Tap({world.x * 960.0f + 540.0f, world.y * 960.0f + 960.0f});
}

// Levels are raised one at a time from the one after the current maximum, for example 2 to 9 when
// the maximum is 1. A level already reached changes nothing. The rank tip is marked as shown
// first, and the unlock window is closed afterwards so that it does not cover the shop.
void PlaneShopFixture::ReachLevel(int level) {
  CommonDataManager::Instance().SetHasShowRankTip(true);
  for (int reached = Planes().MaxPlaneLevel() + 1; reached <= level; ++reached) Planes().SetPlaneLevel(reached);
  host.RunFor(0.5);
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_UnlcockView);
  host.RunFor(0.3);
}

// The loop ends when no cell is free, so it relies on each added plane taking one.
void PlaneShopFixture::FillApron() {
  PositionManager& positions = *InstanceManager::Instance().PositionManager();
  while (positions.HasEmptyPos()) Planes().AddDiamondPlane(1);
}

}  // namespace progression_testing
