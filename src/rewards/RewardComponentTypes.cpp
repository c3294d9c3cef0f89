#include "rewards/RewardComponentTypes.h"

#include <memory>

#include "engine/resource/ComponentRegistry.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/ObtainTipView.h"
#include "rewards/PendingRewardChecker.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

void WriteObtainRecord(const GameUIUtils::ContextData& contextData) {
  auto model = std::dynamic_pointer_cast<ObtainModel>(contextData);
  if (!model || model->pendingRewardId != 0) return;
  if (auto json = ObtainRecordJson::ToJson(*model)) {
    model->pendingRewardId = PendingRewardLedger::Instance().Write(PendingRewardRecord::KIND_OBTAIN, std::move(*json));
  }
}

void PayDroppedObtain(const GameUIUtils::ContextData& contextData) {
  auto model = std::dynamic_pointer_cast<ObtainModel>(contextData);
  if (model && model->pendingRewardId != 0) PendingRewardLedger::Instance().PayNow(model->pendingRewardId);
}

}  // namespace

void RegisterRewardComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ObtainTipView>("ObtainTipView");
  ComponentRegistry::Register<PendingRewardChecker>("PendingRewardChecker");

  GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ObtainTipViw, WriteObtainRecord);
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_ObtainTipViw, PayDroppedObtain);
}
