/*
 * Enters the shop's window, its plane and equipment pages and their two row types in the component
 * registry, each under a string key that matches its class name.
 */
#include "progression/ShopComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "progression/EquipPage.h"
#include "progression/EquipShopItem.h"
#include "progression/PlanePage.h"
#include "progression/PlaneShopView.h"
#include "progression/ShopPlaneItem.h"

void RegisterShopComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PlaneShopView>("PlaneShopView");
  ComponentRegistry::Register<PlanePage>("PlanePage");
  ComponentRegistry::Register<ShopPlaneItem>("ShopPlaneItem");
  ComponentRegistry::Register<EquipPage>("EquipPage");
  ComponentRegistry::Register<EquipShopItem>("EquipShopItem");
}
