/*
 * Writes a step's three flags as a JSON object and reads them back, with no default for a missing
 * key.
 */
#include "quests/GuideStateModel.h"

#include <stdexcept>

engine::Json GuideStateModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["NoShow"] = NoShow;
  json["InShow"] = InShow;
  json["HadShow"] = HadShow;
  return json;
}

GuideStateModel GuideStateModel::FromJson(const engine::Json& json) {
  if (!json.is_object()) throw std::invalid_argument("a tutorial step state is not an object");
  GuideStateModel state;
  // A missing key fails here instead of leaving the initial value.
  state.NoShow = json.at("NoShow").get<bool>();
  state.InShow = json.at("InShow").get<bool>();
  state.HadShow = json.at("HadShow").get<bool>();
  return state;
}
