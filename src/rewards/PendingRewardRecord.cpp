/*
 * Converts a record to and from its saved JSON form, with the board pair split into "level" and
 * "event". The two methods must agree on the member names.
 */
#include "rewards/PendingRewardRecord.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

engine::Json PendingRewardRecord::ToJson() const {
  engine::Json json = engine::Json::object();
  json["id"] = id;
  json["level"] = board.first;
  json["event"] = board.second;
  json["kind"] = kind;
  json["payload"] = payload;
  return json;
}

PendingRewardRecord PendingRewardRecord::FromJson(const engine::Json& json) {
  PendingRewardRecord record;
  record.id = engine::JsonRead::Field<std::int64_t>(json, "id");
  record.board.first = engine::JsonRead::Field<int>(json, "level");
  record.board.second = engine::JsonRead::Field<std::string>(json, "event");
  record.kind = engine::JsonRead::Field<std::string>(json, "kind");
  record.payload = engine::JsonRead::Field<engine::Json>(json, "payload");
  // Payers look members up by name, so a list or a plain number is refused here, before one sees
  // it.
  if (!record.payload.is_object()) throw engine::JsonError("\"payload\": not an object");
  return record;
}
