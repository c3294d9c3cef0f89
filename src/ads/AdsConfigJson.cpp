/*
 * Reads configuration JSON with two ways of failing: ParseObject logs a warning and returns
 * nothing, while the member readers throw JsonError for a wrong type and leave the catching to
 * their caller.
 */
#include "ads/AdsConfigJson.h"

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

namespace AdsConfigJson {

const engine::Json* OptionalObject(const engine::Json& object, std::string_view key) {
  if (!object.is_object()) throw engine::JsonError("expected an object, got " + engine::JsonRead::TypeName(object));
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  if (!found->is_object()) {
    throw engine::JsonError("\"" + std::string(key) + "\": expected an object, got " +
                            engine::JsonRead::TypeName(*found));
  }
  // Points into the caller's JSON, so it must not be used after that object is destroyed or
  // changed.
  return &*found;
}

std::optional<std::vector<std::string>> OptionalTextList(const engine::Json& object, std::string_view key) {
  const auto list = engine::JsonRead::Optional<engine::Json>(object, key);
  if (!list) return std::nullopt;
  if (!list->is_array()) {
    throw engine::JsonError("\"" + std::string(key) + "\": expected an array, got " +
                            engine::JsonRead::TypeName(*list));
  }
  std::vector<std::string> rows;
  // A row that As refuses throws out of the loop, so no partial list is returned. An empty array
  // gives an empty list, not nullopt.
  for (const auto& row : *list) rows.push_back(engine::JsonRead::As<std::string>(row));
  return rows;
}

std::optional<engine::Json> ParseObject(const std::string& text, std::string_view what) {
  std::string error;
  auto json = engine::JsonText::TryParse(text, &error);
  if (!json) {
    engine::Log::Warning(std::string(what) + " is not JSON: " + error);
    return std::nullopt;
  }
  if (!json->is_object()) {
    engine::Log::Warning(std::string(what) + " is not a JSON object");
    return std::nullopt;
  }
  return json;
}

}  // namespace AdsConfigJson
