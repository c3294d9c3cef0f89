/*
 * Turns a reward model into the ledger's JSON and back, leaving the fields to the kind's row. Five
 * medals become {"obtain": "obtain_medals", "reward": {"count": 5}}.
 */
#include "rewards/ObtainRecordJson.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "rewards/ObtainKindTable.h"

using engine::Json;

std::optional<Json> ObtainRecordJson::ToJson(const ObtainModel& model) {
  const ObtainKind* kind = ObtainKindTable::Find(model._ObtainStr);
  if (kind == nullptr || !kind->GrantsSomething()) return std::nullopt;
  // Must come before toJson, which reads the record without checking its type.
  if (!kind->holds(model)) {
    engine::Log::Error("The reward of kind " + model._ObtainStr + " carries a record of another type (it takes a " +
                       kind->payloadType + "); nothing is kept");
    return std::nullopt;
  }
  Json json = Json::object();
  json["obtain"] = model._ObtainStr;
  json["reward"] = kind->toJson(model);
  return json;
}

// The new model has pendingRewardId 0, since the id isn't part of this JSON; a caller that needs
// it must set it.
std::shared_ptr<ObtainModel> ObtainRecordJson::FromJson(const Json& json) {
  const std::string key = engine::JsonRead::Field<std::string>(json, "obtain");
  const Json reward = engine::JsonRead::Field<Json>(json, "reward");
  const ObtainKind* kind = ObtainKindTable::Find(key);
  if (kind == nullptr || !kind->GrantsSomething()) {
    throw engine::JsonError("\"obtain\": " + key + " is no kind with a saved reward");
  }
  return std::make_shared<ObtainModel>(key, kind->fromJson(reward));
}
