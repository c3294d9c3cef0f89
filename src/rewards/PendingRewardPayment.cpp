#include "rewards/PendingRewardPayment.h"

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/BigNumber.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "engine/json/JsonRead.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/FreeUpgradeRecord.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/RewardGrant.h"
#include "rewards/SpinRewardRecord.h"

namespace {

using engine::Json;
using engine::JsonRead;

constexpr const char* kLeftBehindFrom = "quest";
constexpr const char* kBoxDiamondTrack = "airdrop_reward";
// No window shows these coins arriving: the coin counter counts them up
// itself, as for any animated gain.
constexpr bool kCounterShowsCoins = true;

bool PayObtain(PendingRewardRecord& record, bool onItsBoard) {
  const std::shared_ptr<ObtainModel> model = ObtainRecordJson::FromJson(record.payload);
  const std::string& kind = model->_ObtainStr;
  if (kind == ObtainConst::OBTAIN_DIAMOND) {
    const auto* diamond = model->Payload<RewardDiamondModel>();
    RewardGrant::Diamonds(diamond->rewardSource, diamond->rewardCount, RewardGrant::DiamondTrackReason(*diamond));
    return true;
  }
  if (!onItsBoard) return false;
  if (kind == ObtainConst::OBTAIN_BADGE) {
    RewardGrant::Badge(*model->Payload<RewardBadgeModel>());
  } else if (kind == ObtainConst::OBTAIN_CLOCK) {
    RewardGrant::Coins(model->Payload<ClockRewardModel>()->CurrentAddNumber, kCounterShowsCoins);
  } else if (kind == ObtainConst::OBTAIN_MONEY) {
    RewardGrant::Coins(model->Payload<RewardMoneyModel>()->rewardCount, kCounterShowsCoins);
  } else if (kind == ObtainConst::OBTAIN_STAR) {
    RewardGrant::Stars(model->Payload<RewardStarModel>()->rewardCount);
  } else if (kind == ObtainConst::OBTAIN_PLANE) {
    RewardGrant::WaitingPlane(model->Payload<RewardPlaneModel>()->planeLevel);
  } else if (kind == ObtainConst::OBTAIN_CARD) {
    const auto* card = model->Payload<MSRewardCardObtainModel>();
    const int type = card->cardType >= 1 && card->cardType <= 3 ? card->cardType : 1;
    RewardGrant::Cards(static_cast<PropType>(type), card->cardNum, kLeftBehindFrom);
  } else if (kind == ObtainConst::OBTAIN_MEDAL) {
    RewardGrant::Medals(*model->Payload<std::int32_t>(), kLeftBehindFrom);
  }
  return true;
}

bool PayBox(PendingRewardRecord& record, bool onItsBoard) {
  Json rewards = JsonRead::Field<Json>(record.payload, "rewards");
  if (!rewards.is_array()) throw engine::JsonError("\"rewards\": not a list");
  Json left = Json::array();
  for (const Json& entry : rewards) {
    const MSRewardInfoModel reward = MSRewardInfoModel::FromJson(entry);
    if (onItsBoard || reward.IsDiamonds()) {
      RewardGrant::BoxReward(reward, kBoxDiamondTrack);
    } else {
      left.push_back(entry);
    }
  }
  record.payload["rewards"] = left;
  return left.empty();
}

bool PayCoins(PendingRewardRecord& record, bool onItsBoard) {
  if (!onItsBoard) return false;
  RewardGrant::Coins(BigNumber::FromJson(JsonRead::Field<Json>(record.payload, "coins")), kCounterShowsCoins);
  return true;
}

bool PayDiamonds(PendingRewardRecord& record, bool /*onItsBoard*/) {
  RewardGrant::Diamonds(JsonRead::Field<std::string>(record.payload, "reason"),
                        JsonRead::Field<int>(record.payload, "count"),
                        JsonRead::Field<std::string>(record.payload, "track"));
  return true;
}

}  // namespace

void PendingRewardPayment::RegisterPayers(PendingRewardLedger& ledger) {
  ledger.SetPayer(PendingRewardRecord::KIND_OBTAIN, PayObtain);
  ledger.SetPayer(PendingRewardRecord::KIND_BOX, PayBox);
  ledger.SetPayer(PendingRewardRecord::KIND_COINS, PayCoins);
  ledger.SetPayer(PendingRewardRecord::KIND_DIAMONDS, PayDiamonds);
  FreeUpgradeRecord::RegisterPayer(ledger);
  SpinRewardRecord::RegisterPayer(ledger);
}
