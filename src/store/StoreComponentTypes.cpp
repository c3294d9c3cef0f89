/*
 * Binds each of the store's component classes to the string key the component registry knows it
 * by. One call makes ten bindings and keeps no state of its own.
 */
#include "store/StoreComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "store/CountdownText.h"
#include "store/DiamondShopItem.h"
#include "store/DiamondShopView.h"
#include "store/LadyUserIAPView.h"
#include "store/LadyUserVIPButton.h"
#include "store/MemberShipView.h"
#include "store/RemoveAdsView.h"
#include "store/SpecialOfferItem.h"
#include "store/VIPCancelView.h"
#include "store/VipSuccessView.h"

void RegisterStoreComponentTypes() {
  using engine::ComponentRegistry;
  using namespace UI::View::DIamondShopView;
  // The key is a plain string, independent of the class name: renaming the C++ class leaves it as
  // it is, while changing the string changes the name the component is registered under.
  ComponentRegistry::Register<DiamondShopView>("DiamondShopView");
  ComponentRegistry::Register<DiamondShopItem>("DiamondShopItem");
  ComponentRegistry::Register<SpecialOfferItem>("SpecialOfferItem");
  ComponentRegistry::Register<CountdownText>("CountdownText");
  ComponentRegistry::Register<RemoveAdsView>("RemoveAdsView");
  ComponentRegistry::Register<LadyUserIAPView>("LadyUserIAPView");
  ComponentRegistry::Register<MemberShipView>("MemberShipView");
  ComponentRegistry::Register<VIPCancelView>("VIPCancelView");
  ComponentRegistry::Register<VipSuccessView>("VipSuccessView");
  ComponentRegistry::Register<LadyUserVIPButton>("LadyUserVIPButton");
}
