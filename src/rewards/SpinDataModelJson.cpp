/*
 * Turns won sectors into JSON and back, singly or as the whole queue. QueueText and ReadQueue undo
 * each other through ToJson and FromJson, so a field added to one side must be added to the other,
 * and the list keeps the queue's order.
 */
#include "rewards/SpinDataModelJson.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

engine::Json SpinDataModelJson::ToJson(const SpinDataModel& sector) {
  engine::Json json = engine::Json::object();
  json["id"] = sector.id;
  json["reward_type"] = sector.reward_type;
  json["reward_num"] = sector.reward_num;
  json["weight_normal"] = sector.weight_normal;
  json["weight_special"] = sector.weight_special;
  json["isRewardFromAd"] = sector.isRewardFromAd;
  return json;
}

SpinDataModel SpinDataModelJson::FromJson(const engine::Json& json) {
  SpinDataModel sector;
  // Each field is required: text saved without one of them cannot be read back, and ReadQueue then
  // rejects the whole list.
  sector.id = engine::JsonRead::Field<int>(json, "id");
  sector.reward_type = engine::JsonRead::Field<int>(json, "reward_type");
  sector.reward_num = engine::JsonRead::Field<int>(json, "reward_num");
  sector.weight_normal = engine::JsonRead::Field<int>(json, "weight_normal");
  sector.weight_special = engine::JsonRead::Field<int>(json, "weight_special");
  sector.isRewardFromAd = engine::JsonRead::Field<bool>(json, "isRewardFromAd");
  return sector;
}

std::string SpinDataModelJson::QueueText(const std::vector<SpinDataModel>& queue) {
  // An empty queue is saved as no text, not as "[]"; ReadQueue turns either into an empty queue.
  if (queue.empty()) return "";
  engine::Json list = engine::Json::array();
  for (const SpinDataModel& sector : queue) list.push_back(ToJson(sector));
  return engine::JsonText::Write(list);
}

std::optional<std::vector<SpinDataModel>> SpinDataModelJson::ReadQueue(const std::string& text,
                                                                        std::string* problem) {
  std::vector<SpinDataModel> queue;
  if (text.empty()) return queue;
  std::string parseProblem;
  const std::optional<engine::Json> json = engine::JsonText::TryParse(text, &parseProblem);
  // Bad syntax, a wrong shape and a bad entry all end in the one catch, so the result is all or
  // nothing: with three entries and the second broken, the first is not returned either.
  try {
    if (!json) throw engine::JsonError("not JSON (" + parseProblem + ")");
    if (!json->is_array()) throw engine::JsonError("not a list");
    for (const engine::Json& entry : *json) queue.push_back(FromJson(entry));
  } catch (const engine::JsonError& error) {
    if (problem != nullptr) *problem = error.what();
    return std::nullopt;
  }
  return queue;
}
