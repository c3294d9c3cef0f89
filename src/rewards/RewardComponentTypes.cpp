/*
 * Registers the reward windows and their parts as component types, and ties window requests to the
 * pending-reward ledger. A show request for the obtain or box window makes sure its model has a
 * record, and a dropped request for the obtain or offline window pays the record at once. The
 * model's pendingRewardId links the two moments.
 */
#include "rewards/RewardComponentTypes.h"

#include <memory>

#include "engine/resource/ComponentRegistry.h"
#include "rewards/BoostShopItem.h"
#include "rewards/BoostsView.h"
#include "rewards/DiamondAirdropItem.h"
#include "rewards/FreeAirdropItem.h"
#include "rewards/InfoAnimCtr.h"
#include "rewards/ObtainModel.h"
#include "rewards/FreeBonusItem.h"
#include "rewards/FreeBonusView.h"
#include "rewards/FreeUpgradeView.h"
#include "rewards/ObtainTipView.h"
#include "rewards/OfflineView.h"
#include "rewards/OfflineViewModel.h"
#include "rewards/OpenBoxAnim.h"
#include "rewards/OpenBoxBottomCard.h"
#include "rewards/OpenBoxModels.h"
#include "rewards/OpenBoxView.h"
#include "rewards/PendingRewardChecker.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/SpinContent.h"
#include "rewards/SpinView.h"
#include "rewards/SpeedUpRewardItem.h"
#include "rewards/SpeedUpView.h"
#include "rewards/SuppliesSwitcherTabItem.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

void WriteObtainRecord(const GameUIUtils::ContextData& contextData) {
  // Context data that is null or of another type is passed over. A model whose opener has already
  // written its record keeps that one, since WriteObtain does nothing for a nonzero id.
  if (auto model = std::dynamic_pointer_cast<ObtainModel>(contextData)) PendingRewardLedger::Instance().WriteObtain(*model);
}

void WriteBoxRecord(const GameUIUtils::ContextData& contextData) {
  // An empty box gets no record and keeps the id 0.
  if (auto box = std::dynamic_pointer_cast<OpenBoxModels>(contextData)) PendingRewardLedger::Instance().WriteBox(*box);
}

void PayDroppedObtain(const GameUIUtils::ContextData& contextData) {
  auto model = std::dynamic_pointer_cast<ObtainModel>(contextData);
  // An id of 0 means the model has no record, so there is nothing to pay. If the record was
  // already paid and removed, PayNow does not find it and grants nothing.
  if (model && model->pendingRewardId != 0) PendingRewardLedger::Instance().PayNow(model->pendingRewardId);
}

// A queued offline window closed away unshown still pays its absence.
void PayDroppedOffline(const GameUIUtils::ContextData& contextData) {
  auto model = std::dynamic_pointer_cast<OfflineViewModel>(contextData);
  // The offline model must arrive with its id set, because no show handler is registered here to
  // write a record for it.
  if (model && model->pendingRewardId != 0) PendingRewardLedger::Instance().PayNow(model->pendingRewardId);
}

}  // namespace

// Has to run before the first reward window is requested: a request made earlier would meet no
// handler and get no record from here.
void RegisterRewardComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ObtainTipView>("ObtainTipView");
  ComponentRegistry::Register<FreeUpgradeView>("FreeUpgradeView");
  ComponentRegistry::Register<PendingRewardChecker>("PendingRewardChecker");
  ComponentRegistry::Register<OpenBoxView>("OpenBoxView");
  ComponentRegistry::Register<OpenBoxAnim>("OpenBoxAnim");
  ComponentRegistry::Register<OpenBoxBottomCard>("OpenBoxBottomCard");
  ComponentRegistry::Register<InfoAnimCtr>("InfoAnimCtr");
  ComponentRegistry::Register<FreeBonusItem>("FreeBonusItem");
  ComponentRegistry::Register<FreeBonusView>("FreeBonusView");
  ComponentRegistry::Register<SpinView>("SpinView");
  ComponentRegistry::Register<SpinContent>("SpinContent");
  ComponentRegistry::Register<FreeAirdropItem>("FreeAirdropItem");
  ComponentRegistry::Register<DiamondAirdropItem>("DiamondAirdropItem");
  ComponentRegistry::Register<SuppliesSwitcherTabItem>("SuppliesSwitcherTabItem");
  ComponentRegistry::Register<OfflineView>("OfflineView");
  ComponentRegistry::Register<SpeedUpView>("SpeedUpView");
  ComponentRegistry::Register<SpeedUpRewardItem>("SpeedUpRewardItem");
  ComponentRegistry::Register<BoostsView>("BoostsView");
  ComponentRegistry::Register<BoostShopItem>("BoostShopItem");

  // The obtain window needs both handlers: the first guarantees a record when the request is made,
  // and the second pays that record if the window never opens.
  GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ObtainTipViw, WriteObtainRecord);
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_ObtainTipViw, PayDroppedObtain);
  // The box window is shown at once rather than queued, so it has a show handler and no dropped
  // one.
  GameUIUtils::SetShowRequestHandler(WindowID::WindowID_OpenBoxView, WriteBoxRecord);
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_OfflineView, PayDroppedOffline);
}
