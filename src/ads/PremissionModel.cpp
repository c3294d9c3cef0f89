/*
 * Reads the consent switch and country list from JSON and splits the list on demand.
 */
#include "ads/PremissionModel.h"

#include "foundation/SplitText.h"

std::optional<std::vector<std::string>> PremissionModel::GetList() const {
  if (!country_list || country_list->empty()) return std::nullopt;
  std::vector<std::string> codes;
  // "US,,DE" gives three codes, the middle one empty, and a space after a comma stays part of its
  // code.
  for (std::string_view code : foundation::SplitText(*country_list, ',')) codes.emplace_back(code);
  return codes;
}

PremissionModel PremissionModel::FromJson(const engine::Json& json) {
  PremissionModel model;
  // Needed because contains is false on an array or number, which would otherwise pass as a
  // disabled configuration.
  if (!json.is_object()) throw engine::Json::type_error::create(302, "the privacy configuration is no object", &json);
  // A null member counts as absent and keeps its default.
  if (json.contains("enable") && !json.at("enable").is_null()) model.enable = json.at("enable").get<bool>();
  if (json.contains("country_list") && !json.at("country_list").is_null()) {
    model.country_list = json.at("country_list").get<std::string>();
  }
  return model;
}
