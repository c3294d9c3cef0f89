/*
 * Ties component names used in templates to their classes and sets up what happens when a reward
 * window's request is dropped. The two dropped-request handlers pay out the reward carried in the
 * request's context data, so the player's diamonds or coins do not depend on the effect window
 * being shown.
 */
#include "progression/HudComponentTypes.h"

#include <memory>

#include "engine/resource/ComponentRegistry.h"
#include "progression/CoinDownView.h"
#include "progression/CoinsAnimaView.h"
#include "progression/CoinsTopParticleView.h"
#include "progression/ContragulationView.h"
#include "progression/DiamondAnimaView.h"
#include "progression/DiamondBtn.h"
#include "progression/MoneyLabel.h"
#include "progression/MoneyScale.h"
#include "progression/ParticlePath.h"
#include "progression/UnlockedTipView.h"
#include "ui/GameUIUtils.h"

// Has to run before a template that carries one of these names is built. The strings are the
// lookup keys, so renaming a class must leave its string as the templates have it.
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

  GameUIUtils::SetDroppedRequestHandler(Varkel::WindowID::WindowID_DiamondAnimaView,
                                        [](const GameUIUtils::ContextData& contextData) {
                                          // The cast gives null for empty context data or another
                                          // model type, and then nothing is granted.
                                          if (auto model = std::dynamic_pointer_cast<DiamondAnimModel>(contextData)) {
                                            DiamondAnimaView::GrantDiamonds(*model);
                                          }
                                        });
  // Coins follow the same pattern, with RewardMoneyModel as the one accepted model.
  GameUIUtils::SetDroppedRequestHandler(Varkel::WindowID::WindowID_CoinsTopParticleView,
                                        [](const GameUIUtils::ContextData& contextData) {
                                          if (auto model = std::dynamic_pointer_cast<RewardMoneyModel>(contextData)) {
                                            CoinsTopParticleView::GrantCoins(*model);
                                          }
                                        });
}
