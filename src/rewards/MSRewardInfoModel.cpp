/*
 * Turns a reward into a JSON object and back; both directions must use the same four keys, since
 * FromJson throws on a missing field instead of falling back to the zero defaults.
 */
#include "rewards/MSRewardInfoModel.h"

#include "engine/json/JsonRead.h"

engine::Json MSRewardInfoModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["id"] = id;
  json["rewardType"] = rewardType;
  json["rewardChildType"] = rewardChildType;
  json["rewardNum"] = rewardNum;
  return json;
}

MSRewardInfoModel MSRewardInfoModel::FromJson(const engine::Json& json) {
  MSRewardInfoModel model;
  model.id = engine::JsonRead::Field<int>(json, "id");
  model.rewardType = engine::JsonRead::Field<int>(json, "rewardType");
  model.rewardChildType = engine::JsonRead::Field<int>(json, "rewardChildType");
  model.rewardNum = engine::JsonRead::Field<int>(json, "rewardNum");
  return model;
}
