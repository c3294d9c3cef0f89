/*
 * Saves and restores one milestone under the same three keys, so a round trip keeps its values.
 */
#include "board/SpeedUpRewardModel.h"

#include "engine/json/JsonRead.h"

engine::Json SpeedUpRewardModel::ToJson() const {
  engine::Json json;
  json["RewardLevel"] = RewardLevel;
  json["ReachReward"] = ReachReward;
  json["GetReward"] = GetReward;
  return json;
}

SpeedUpRewardModel SpeedUpRewardModel::FromJson(const engine::Json& json) {
  SpeedUpRewardModel model;
  // A missing level gives 0, for which ReachRewardSeconds returns 0 * 600 - 300 = -300.
  model.RewardLevel = engine::JsonRead::FieldOr<int>(json, "RewardLevel", 0);
  model.ReachReward = engine::JsonRead::FieldOr<bool>(json, "ReachReward", false);
  model.GetReward = engine::JsonRead::FieldOr<bool>(json, "GetReward", false);
  return model;
}
