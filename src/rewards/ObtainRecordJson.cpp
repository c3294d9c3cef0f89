#include "rewards/ObtainRecordJson.h"

#include <cstdint>
#include <string>

#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/RewardDiamondModel.h"

namespace {

using engine::Json;
using engine::JsonRead;

std::optional<Json> WrongRecord(const ObtainModel& model) {
  engine::Log::Error("The reward of kind " + model._ObtainStr + " carries a record of another type; nothing is kept");
  return std::nullopt;
}

Json RewardFields(const ObtainModel& model, bool& ok) {
  ok = true;
  const std::string& kind = model._ObtainStr;
  Json reward = Json::object();
  if (kind == ObtainConst::OBTAIN_BADGE) {
    if (const auto* badge = model.Payload<RewardBadgeModel>()) {
      reward["source"] = badge->rewardSource;
      reward["count"] = badge->rewardCount;
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_CLOCK) {
    if (const auto* clock = model.Payload<ClockRewardModel>()) {
      reward["state"] = static_cast<std::int32_t>(clock->State);
      reward["coins"] = clock->CurrentAddNumber.ToJson();
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_DIAMOND) {
    if (const auto* diamond = model.Payload<RewardDiamondModel>()) {
      reward["source"] = diamond->rewardSource;
      reward["count"] = diamond->rewardCount;
      reward["reason"] = static_cast<int>(diamond->diamondReason);
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_MONEY) {
    if (const auto* money = model.Payload<RewardMoneyModel>()) {
      reward["source"] = money->rewardSource;
      reward["coins"] = money->rewardCount.ToJson();
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_STAR) {
    if (const auto* star = model.Payload<RewardStarModel>()) {
      reward["source"] = star->rewardSource;
      reward["stars"] = star->rewardCount.ToJson();
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_PLANE) {
    if (const auto* plane = model.Payload<RewardPlaneModel>()) {
      reward["source"] = plane->rewardSource;
      reward["level"] = plane->planeLevel;
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_CARD) {
    if (const auto* card = model.Payload<MSRewardCardObtainModel>()) {
      reward["cardType"] = card->cardType;
      reward["cardNum"] = card->cardNum;
      return reward;
    }
  } else if (kind == ObtainConst::OBTAIN_MEDAL) {
    if (const auto* medals = model.Payload<std::int32_t>()) {
      reward["count"] = *medals;
      return reward;
    }
  }
  ok = false;
  return reward;
}

}  // namespace

std::optional<Json> ObtainRecordJson::ToJson(const ObtainModel& model) {
  if (!ObtainConst::IsKind(model._ObtainStr) || ObtainConst::GrantsNothing(model._ObtainStr)) return std::nullopt;
  bool ok = false;
  Json reward = RewardFields(model, ok);
  if (!ok) return WrongRecord(model);
  Json json = Json::object();
  json["obtain"] = model._ObtainStr;
  json["reward"] = std::move(reward);
  return json;
}

std::shared_ptr<ObtainModel> ObtainRecordJson::FromJson(const Json& json) {
  const std::string kind = JsonRead::Field<std::string>(json, "obtain");
  const Json reward = JsonRead::Field<Json>(json, "reward");
  auto make = [&kind](std::any record) { return std::make_shared<ObtainModel>(kind, std::move(record)); };
  if (kind == ObtainConst::OBTAIN_BADGE) {
    return make(RewardBadgeModel(JsonRead::Field<std::string>(reward, "source"), JsonRead::Field<int>(reward, "count")));
  }
  if (kind == ObtainConst::OBTAIN_CLOCK) {
    return make(std::make_shared<ClockRewardModel>(static_cast<ClockRewardState>(JsonRead::Field<int>(reward, "state")),
                                                   BigNumber::FromJson(JsonRead::Field<Json>(reward, "coins"))));
  }
  if (kind == ObtainConst::OBTAIN_DIAMOND) {
    return make(std::make_shared<RewardDiamondModel>(JsonRead::Field<std::string>(reward, "source"),
                                                     JsonRead::Field<int>(reward, "count"),
                                                     static_cast<AddDiamondReason>(JsonRead::Field<int>(reward, "reason"))));
  }
  if (kind == ObtainConst::OBTAIN_MONEY) {
    return make(std::make_shared<RewardMoneyModel>(JsonRead::Field<std::string>(reward, "source"),
                                                   BigNumber::FromJson(JsonRead::Field<Json>(reward, "coins"))));
  }
  if (kind == ObtainConst::OBTAIN_STAR) {
    return make(std::make_shared<RewardStarModel>(JsonRead::Field<std::string>(reward, "source"),
                                                  BigNumber::FromJson(JsonRead::Field<Json>(reward, "stars"))));
  }
  if (kind == ObtainConst::OBTAIN_PLANE) {
    return make(std::make_shared<RewardPlaneModel>(JsonRead::Field<std::string>(reward, "source"),
                                                   JsonRead::Field<int>(reward, "level")));
  }
  if (kind == ObtainConst::OBTAIN_CARD) {
    return make(std::make_shared<MSRewardCardObtainModel>(JsonRead::Field<int>(reward, "cardType"),
                                                          JsonRead::Field<int>(reward, "cardNum")));
  }
  if (kind == ObtainConst::OBTAIN_MEDAL) return make(std::int32_t{JsonRead::Field<int>(reward, "count")});
  throw engine::JsonError("\"obtain\": " + kind + " is no kind with a saved reward");
}
