/*
 * Converts one network's settings between JSON and the struct, using the same member names both
 * ways, so a name changed in one direction must change in the other.
 */
#include "ads/OrvoVideoSingleSDKConfig.h"

#include "engine/json/JsonRead.h"

namespace {
// One fixed text for every key, so the masked form does not reveal the key's length.
constexpr const char* kMaskedKey = "********";
}  // namespace

OrvoVideoSingleSDKConfig OrvoVideoSingleSDKConfig::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  OrvoVideoSingleSDKConfig config;
  config.app_id = JsonRead::FieldOr<std::string>(json, "app_id", "");
  config.api_key = JsonRead::FieldOr<std::string>(json, "api_key", "");
  config.id_failure_retry_interval = JsonRead::FieldOr<int>(json, "id_failure_retry_interval", 0);
  config.id_max_failure_count = JsonRead::FieldOr<int>(json, "id_max_failure_count", 0);
  config.id_max_continous_failure_count = JsonRead::FieldOr<int>(json, "id_max_continous_failure_count", 0);
  config.max_concurrent_placement_number = JsonRead::FieldOr<int>(json, "max_concurrent_placement_number", 0);
  return config;
}

engine::Json OrvoVideoSingleSDKConfig::ToJson(ApiKey apiKey) const {
  engine::Json json = engine::Json::object();
  json["app_id"] = app_id;
  // With Omit neither test holds and the member is absent; FromJson then reads the key back as "".
  if (apiKey == ApiKey::Keep) json["api_key"] = api_key;
  // An empty key stays empty, so the shown text still tells a missing key from a set one.
  if (apiKey == ApiKey::Mask) json["api_key"] = api_key.empty() ? "" : kMaskedKey;
  json["id_failure_retry_interval"] = id_failure_retry_interval;
  json["id_max_failure_count"] = id_max_failure_count;
  json["id_max_continous_failure_count"] = id_max_continous_failure_count;
  json["max_concurrent_placement_number"] = max_concurrent_placement_number;
  return json;
}
