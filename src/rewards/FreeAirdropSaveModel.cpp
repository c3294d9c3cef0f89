/*
 * Converts one free box record to and from JSON; both directions spell the same three keys, so a
 * key must be renamed in both.
 */
#include "rewards/FreeAirdropSaveModel.h"

#include "engine/json/JsonRead.h"

engine::Json FreeAirdropSaveModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["freeBoxIndex"] = freeBoxIndex;
  json["enabled"] = enabled;
  json["lastGetRewardTime"] = lastGetRewardTime;
  return json;
}

// The struct's defaults don't survive a read, as each field is overwritten.
FreeAirdropSaveModel FreeAirdropSaveModel::FromJson(const engine::Json& json) {
  FreeAirdropSaveModel model;
  model.freeBoxIndex = engine::JsonRead::Field<std::int32_t>(json, "freeBoxIndex");
  model.enabled = engine::JsonRead::Field<bool>(json, "enabled");
  model.lastGetRewardTime = engine::JsonRead::Field<std::int64_t>(json, "lastGetRewardTime");
  return model;
}
