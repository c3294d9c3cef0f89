/*
 * Makes the HUD and reward-effect components available to templates by name, and keeps two kinds
 * of reward from being lost with their windows. The diamond and coin effect windows carry a reward
 * in their request's context data; if the request is dropped from the queue before its window
 * opens, the handler set here pays out from that same data. Registration and handlers belong
 * together, so a start-up that runs this function has both.
 */
#include "game/HudComponentTypes.h"

#include <memory>

#include "engine/resource/ComponentRegistry.h"
#include "progression/BonusContent.h"
#include "progression/BoosterContent.h"
#include "progression/BuyPlaneBtn.h"
#include "progression/CardAnimCtr.h"
#include "progression/CardLevelUpViewAnimCtr.h"
#include "progression/CardViewItem.h"
#include "progression/CoinDownView.h"
#include "progression/CoinsAnimaView.h"
#include "progression/CoinsTopParticleView.h"
#include "progression/ContragulationView.h"
#include "progression/DiamondAnimaView.h"
#include "progression/DiamondBtn.h"
#include "progression/EventEquipItem.h"
#include "progression/EventPropItem.h"
#include "progression/MoneyLabel.h"
#include "progression/MoneyScale.h"
#include "progression/ParticlePath.h"
#include "progression/PropCardContent.h"
#include "progression/PropCardLevelUpView.h"
#include "progression/RightButtonContent.h"
#include "progression/ShopBtn.h"
#include "progression/StarBtn.h"
#include "progression/SwicherBar.h"
#include "progression/TapTapBtn.h"
#include "progression/UnlockedTipView.h"
#include "progression/UpgradeCardItem.h"
#include "rewards/SuppliesView.h"
#include "ui/GameUIUtils.h"

// Each string is the key that templates use, and it is independent of the C++ class name. Renaming
// a class is harmless as long as its string stays; changing a string breaks the templates that
// still carry the old one.
void RegisterHudComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MoneyLabel>("MoneyLabel");
  ComponentRegistry::Register<MoneyScale>("MoneyScale");
  ComponentRegistry::Register<DiamondBtn>("DiamondBtn");
  ComponentRegistry::Register<ParticlePath>("ParticlePath");
  ComponentRegistry::Register<CoinsAnimaView>("CoinsAnimaView");
  ComponentRegistry::Register<DiamondAnimaView>("DiamondAnimaView");
  ComponentRegistry::Register<CoinsTopParticleView>("CoinsTopParticleView");
  ComponentRegistry::Register<CoinDownView>("CoinDownView");
  ComponentRegistry::Register<UnlockedTipView>("UnlockedTipView");
  ComponentRegistry::Register<ContragulationView>("ContragulationView");
  ComponentRegistry::Register<RightButtonContent>("RightButtonContent");
  ComponentRegistry::Register<TapTapBtn>("TapTapBtn");
  ComponentRegistry::Register<ShopBtn>("ShopBtn");
  ComponentRegistry::Register<BuyPlaneBtn>("BuyPlaneBtn");
  ComponentRegistry::Register<StarBtn>("StarBtn");
  ComponentRegistry::Register<BoosterContent>("BoosterContent");
  ComponentRegistry::Register<BonusContent>("BonusContent");
  ComponentRegistry::Register<PropCardContent>("PropCardContent");
  ComponentRegistry::Register<EventPropItem>("EventPropItem");
  ComponentRegistry::Register<EventEquipItem>("EventEquipItem");
  ComponentRegistry::Register<SwicherBar>("SwicherBar");
  ComponentRegistry::Register<UpgradeCardItem>("UpgradeCardItem");
  ComponentRegistry::Register<SuppliesView>("SuppliesView");
  ComponentRegistry::Register<CardViewItem>("CardViewItem");
  ComponentRegistry::Register<CardAnimCtr>("CardAnimCtr");
  ComponentRegistry::Register<PropCardLevelUpView>("PropCardLevelUpView");
  ComponentRegistry::Register<CardLevelUpViewAnimCtr>("CardLevelUpViewAnimCtr");

  // Pays the diamonds of a request whose window will not be shown. The grant is a static call on
  // the model, so it needs no window instance, and the handler captures nothing, so it can run at
  // any later time, whatever scene is active.
  GameUIUtils::SetDroppedRequestHandler(Varkel::WindowID::WindowID_DiamondAnimaView,
                                        [](const GameUIUtils::ContextData& contextData) {
                                          // The context data arrives as a base pointer that may be
                                          // empty or hold another model. The cast gives null in
                                          // both cases and nothing is paid; a window that starts
                                          // to send a new model type needs a matching cast here.
                                          if (auto model = std::dynamic_pointer_cast<DiamondAnimModel>(contextData)) {
                                            DiamondAnimaView::GrantDiamonds(*model);
                                          }
                                        });
  // The same arrangement for coins, under its own window id and with its own model: a
  // RewardMoneyModel sent to the diamond window would fail that handler's cast and pay nothing.
  GameUIUtils::SetDroppedRequestHandler(Varkel::WindowID::WindowID_CoinsTopParticleView,
                                        [](const GameUIUtils::ContextData& contextData) {
                                          if (auto model = std::dynamic_pointer_cast<RewardMoneyModel>(contextData)) {
                                            CoinsTopParticleView::GrantCoins(*model);
                                          }
                                        });
}
