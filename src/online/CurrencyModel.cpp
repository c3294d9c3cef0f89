/*
 * Converts the diamond change log to JSON and back. The two directions share the key names, so a
 * renamed key must change in both. Reading is lenient about absent fields, which take defaults,
 * and strict about shapes, where an exception abandons the whole model.
 */
#include "online/CurrencyModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

namespace {

// Empty text and null stand for the same thing here: "" is written as null, and FromJson reads
// null back as "".
engine::Json TextOrNull(const std::string& text) { return text.empty() ? engine::Json(nullptr) : engine::Json(text); }

}  // namespace

engine::Json CurrencyModel::ToJson() const {
  // Created as an array up front, so a log without records is written as [] and not as null.
  engine::Json records = engine::Json::array();
  for (const CurrencyRecordAction& record : record_list) {
    engine::Json entry = engine::Json::object();
    entry["reason"] = record.reason;
    entry["diamond_count_change"] = record.diamond_count_change;
    entry["record_timestamp"] = record.record_timestamp;
    records.push_back(std::move(entry));
  }
  engine::Json json = engine::Json::object();
  json["log_type"] = TextOrNull(log_type);
  json["user_id"] = user_id;
  json["upload_timestamp"] = upload_timestamp;
  // Written as stored, not derived from record_list; whoever fills the model keeps the two in
  // step.
  json["record_count"] = record_count;
  json["app_origin_diamond"] = app_origin_diamond;
  json["app_result_diamond"] = app_result_diamond;
  json["app_origin_version_code"] = TextOrNull(app_origin_version_code);
  json["record_list"] = std::move(records);
  return json;
}

CurrencyModel CurrencyModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  if (!json.is_object()) throw engine::JsonError("a change log is an object, not " + JsonRead::TypeName(json));
  CurrencyModel model;
  model.log_type = JsonRead::FieldOr<std::string>(json, "log_type", "");
  model.user_id = JsonRead::FieldOr<std::string>(json, "user_id", "");
  model.upload_timestamp = JsonRead::FieldOr<std::int64_t>(json, "upload_timestamp", 0);
  model.record_count = JsonRead::FieldOr<std::int64_t>(json, "record_count", 0);
  model.app_origin_diamond = JsonRead::FieldOr<int>(json, "app_origin_diamond", 0);
  model.app_result_diamond = JsonRead::FieldOr<int>(json, "app_result_diamond", 0);
  model.app_origin_version_code = JsonRead::FieldOr<std::string>(json, "app_origin_version_code", "");
  // An absent list falls back to an empty array, which passes the check below and yields no
  // records. An object or a text in its place throws.
  const engine::Json records = JsonRead::FieldOr<engine::Json>(json, "record_list", engine::Json::array());
  if (!records.is_array()) throw engine::JsonError("\"record_list\": a list, not " + JsonRead::TypeName(records));
  // Records keep the order of the list, and one entry with a field of the wrong type fails the
  // whole log.
  for (const engine::Json& entry : records) {
    CurrencyRecordAction record;
    record.reason = JsonRead::FieldOr<std::string>(entry, "reason", "");
    record.diamond_count_change = JsonRead::FieldOr<int>(entry, "diamond_count_change", 0);
    record.record_timestamp = JsonRead::FieldOr<std::int64_t>(entry, "record_timestamp", 0);
    model.record_list.push_back(std::move(record));
  }
  return model;
}
