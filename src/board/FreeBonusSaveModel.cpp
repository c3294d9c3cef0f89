/*
 * Converts the running bonus to JSON and back under the same four keys, so a key renamed on one
 * side must be renamed on the other.
 */
#include "board/FreeBonusSaveModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

nlohmann::ordered_json FreeBonusSaveModel::ToJson() const {
  nlohmann::ordered_json json;
  json["StartTime"] = StartTime;
  json["Time"] = Time;
  json["Rate"] = Rate;
  json["Type"] = Type;
  return json;
}

std::optional<FreeBonusSaveModel> FreeBonusSaveModel::FromText(const std::string& text, std::string* problem) {
  std::string parseProblem;
  const std::optional<engine::Json> json = engine::JsonText::TryParse(text, &parseProblem);
  try {
    // Text that fails to parse joins the same catch as a bad field, so both give none and a
    // reason. The record is returned only after all four fields were read, never half filled.
    if (!json) throw engine::JsonError("not JSON (" + parseProblem + ")");
    FreeBonusSaveModel record;
    record.StartTime = engine::JsonRead::Field<std::int64_t>(*json, "StartTime");
    record.Time = engine::JsonRead::Field<std::int32_t>(*json, "Time");
    record.Rate = engine::JsonRead::Field<std::int32_t>(*json, "Rate");
    record.Type = engine::JsonRead::Field<std::int32_t>(*json, "Type");
    return record;
  } catch (const engine::JsonError& error) {
    if (problem != nullptr) *problem = error.what();
    return std::nullopt;
  }
}
