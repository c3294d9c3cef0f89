/*
 * Reads and writes the debug switch list as JSON and picks the list a start uses. Both parsers run
 * the text through ParseJson and then ReadArray; the shipped form wraps the array in an object,
 * the saved form is the bare array. A failure travels up as nullopt with its reason in the error
 * text, and ListInUse turns it into a warning and the defaults.
 */
#include "foundation/debug/DebugConfigModel.h"

#include <cstdint>
#include <exception>

#include "engine/json/Json.h"

namespace debug_config {
namespace {

std::optional<std::vector<DebugConfigModel>> ReadArray(const engine::Json& array, std::string& error) {
  if (!array.is_array()) {
    error = "the switches are not a JSON array";
    return std::nullopt;
  }
  std::vector<DebugConfigModel> list;
  list.reserve(array.size());
  for (const auto& item : array) {
    // The checks run left to right, so a field's type is looked at only once the field is known to
    // exist. One bad switch rejects the whole list: switches are found by position, and leaving
    // one out would shift those after it.
    if (!item.is_object() || !item.contains("debugName") || !item["debugName"].is_number_integer() ||
        !item.contains("isDebug") || !item["isDebug"].is_boolean()) {
      error = "a switch lacks an integer \"debugName\" or a boolean \"isDebug\"";
      return std::nullopt;
    }
    DebugConfigModel model;
    // A missing or non-text description is no error; the model then keeps its empty one.
    if (auto it = item.find("description"); it != item.end() && it->is_string()) model.description = *it;
    model.debugName = static_cast<DebugName>(item["debugName"].get<std::int32_t>());
    model.isDebug = item["isDebug"].get<bool>();
    list.push_back(std::move(model));
  }
  return list;
}

std::optional<engine::Json> ParseJson(std::string_view text, std::string& error) {
  try {
    return engine::Json::parse(text);
  } catch (const std::exception& e) {
    // The parser reports malformed text by throwing; the exception ends here and its message
    // becomes the reason.
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace

std::optional<DebugConfigList> ParseAsset(std::string_view text, std::string& error) {
  auto json = ParseJson(text, error);
  if (!json) return std::nullopt;
  if (!json->is_object() || !json->contains("DebugConfig")) {
    error = "there is no \"DebugConfig\" list";
    return std::nullopt;
  }
  auto list = ReadArray((*json)["DebugConfig"], error);
  if (!list) return std::nullopt;
  return DebugConfigList{std::move(*list)};
}

std::optional<std::vector<DebugConfigModel>> ParseSaved(std::string_view text, std::string& error) {
  auto json = ParseJson(text, error);
  if (!json) return std::nullopt;
  return ReadArray(*json, error);
}

std::string ToSavedText(const std::vector<DebugConfigModel>& list) {
  engine::Json array = engine::Json::array();
  for (const auto& model : list) {
    engine::Json item = engine::Json::object();
    item["description"] = model.description;
    // Written as its number because ReadArray accepts only an integer here; a name would make the
    // saved list unreadable at the next start.
    item["debugName"] = static_cast<std::int32_t>(model.debugName);
    item["isDebug"] = model.isDebug;
    array.push_back(std::move(item));
  }
  return array.dump();
}

std::vector<DebugConfigModel> ListInUse(std::string_view savedText, const DebugConfigList& defaults,
                                        std::string& warning) {
  // An empty text counts as nothing saved, so the defaults come back without a warning.
  if (savedText.empty()) return defaults.DebugConfig;
  std::string error;
  auto saved = ParseSaved(savedText, error);
  if (!saved) {
    warning = "The saved debug switches do not read (" + error + "); the defaults are used";
    return defaults.DebugConfig;
  }
  if (saved->size() != defaults.DebugConfig.size()) return defaults.DebugConfig;
  return std::move(*saved);
}

}  // namespace debug_config
