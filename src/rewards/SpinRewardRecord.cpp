/*
 * Carries a drawn sector through the pending-reward ledger until it is settled. Write stores the
 * sector at the draw; later either Settle takes the win at the wheel's result, or the payer set by
 * RegisterPayer takes it when the ledger pays the record itself. Both go through TakeWin and
 * ObtainOf, but the payer pays at once, while Settle leaves payment to the reward window's record
 * or the queue.
 */
#include "rewards/SpinRewardRecord.h"

#include <optional>
#include <utility>

#include "board/AddDiamondReason.h"
#include "board/CalculateMoneyUtil.h"
#include "engine/json/JsonRead.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/MSTaskManager.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainKindTable.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardDiamondConst.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/SpinDataManager.h"
#include "rewards/SpinDataModelJson.h"
#include "rewards/SpinRewardId.h"
#include "rewards/SpinRewardModel.h"
#include "rewards/SpinRewardType.h"

namespace {

// The counter and the queue take the win, and the daily task counts it.
void TakeWin(const SpinDataModel& won) {
  // The spin state belongs to a board and may be absent, hence the check; the daily task counts
  // the win either way.
  if (::SpinDataManager* spin = InstanceManager::Instance().SpinDataManager()) spin->GetSpinReward(won);
  MSTaskManager::Instance().MSDoGetSpinRewardTask();
}

}  // namespace

void SpinRewardRecord::RegisterPayer(PendingRewardLedger& ledger) {
  ledger.SetPayer(KIND, [](PendingRewardRecord& record, bool onItsBoard) {
    if (!onItsBoard) return false;
    // Read before anything is taken: a broken payload throws here, while the counter, the queue
    // and the task are still untouched.
    const SpinDataModel won = SpinDataModelJson::FromJson(engine::JsonRead::Field<engine::Json>(record.payload, "sector"));
    TakeWin(won);
    // Coins and diamonds are paid without the spin's windows, as the ledger
    // pays any reward of their kinds; the other wins are the wheel's own.
    const std::shared_ptr<ObtainModel> model = ObtainOf(won);
    const ObtainKind* kind = ObtainKindTable::Find(model->_ObtainStr);
    if (kind != nullptr && kind->GrantsSomething()) kind->pay(*model);
    return true;
  });
}

std::int64_t SpinRewardRecord::Write(const SpinDataModel& won) {
  engine::Json payload = engine::Json::object();
  payload["sector"] = SpinDataModelJson::ToJson(won);
  return PendingRewardLedger::Instance().Write(KIND, std::move(payload));
}

std::shared_ptr<ObtainModel> SpinRewardRecord::ObtainOf(const SpinDataModel& won) {
  const auto type = static_cast<SpinRewardType>(won.reward_type);
  if (type == SpinRewardType::Boost) {
    // Two sectors pay a Boost, so the type alone cannot tell them apart and the id picks the
    // clock. The money is worked out when the win is settled, not when the sector was drawn.
    const ClockRewardState state =
        won.id == static_cast<int>(SpinRewardId::Boost_One) ? ClockRewardState::ClockOne : ClockRewardState::ClockTwo;
    return std::make_shared<ObtainModel>(
        ObtainConst::OBTAIN_CLOCK,
        std::make_shared<ClockRewardModel>(state, CalculateMoneyUtil::GetBoostMoney(won.reward_num)));
  }
  if (type == SpinRewardType::Diamond) {
    return std::make_shared<ObtainModel>(
        ObtainConst::OBTAIN_DIAMOND, std::make_shared<RewardDiamondModel>(RewardDiamondConst::SPIN_SLOTS_REWARD,
                                                                          won.reward_num, AddDiamondReason::spin_reward));
  }
  return std::make_shared<ObtainModel>(ObtainConst::OBTAIN_SPIN, std::make_shared<SpinRewardModel>(type, won.reward_num));
}

std::shared_ptr<ObtainModel> SpinRewardRecord::Settle(const SpinDataModel& won, std::int64_t recordId) {
  // Held until the return, so the queue and the ledger change in one flush. With two, a kill in
  // between could leave the win queued and its record still waiting to pay it again.
  SaveFlushHold hold;
  TakeWin(won);
  std::shared_ptr<ObtainModel> model = ObtainOf(won);
  PendingRewardLedger& ledger = PendingRewardLedger::Instance();
  std::optional<PendingRewardRecord> record = recordId != 0 ? ledger.Find(recordId) : std::nullopt;
  std::optional<engine::Json> reward = ObtainRecordJson::ToJson(*model);
  if (record && reward) {
    // The reward window pays it from here on.
    record->kind = PendingRewardRecord::KIND_OBTAIN;
    record->payload = std::move(*reward);
    // The record is changed in place and keeps its id, so at no point do a spin record and a
    // reward record exist for the same win.
    ledger.Replace(*record);
    model->pendingRewardId = recordId;
  } else if (reward) {
    ledger.WriteObtain(*model);
  } else if (recordId != 0) {
    // The model has no saved form here. TakeWin has already handed the win over, and a record left
    // behind would deliver it a second time.
    ledger.Remove(recordId);
  }
  return model;
}
