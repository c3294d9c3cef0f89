/*
 * Reads a layout from JSON, turning any JsonError raised on the way into an empty result with a
 * reason.
 */
#include "board/AirportInfoListModel.h"

#include "engine/json/JsonRead.h"

std::optional<AirportInfoListModel> AirportInfoListModel::FromJson(const engine::Json& root, std::string* error) {
  using engine::JsonRead;
  try {
    AirportInfoListModel model;
    const engine::Json cells = JsonRead::Field<engine::Json>(root, "airportInfoList");
    if (!cells.is_array()) throw engine::JsonError("\"airportInfoList\": not an array");
    // Cells keep the array's order, which the board uses to stagger its planes.
    for (const engine::Json& cell : cells) {
      model.airportInfoList.push_back({JsonRead::Field<std::string>(cell, "Name"),
                                       JsonRead::Field<int>(cell, "PositonX"),
                                       JsonRead::Field<int>(cell, "PositonY")});
    }
    const engine::Json scale = JsonRead::Field<engine::Json>(root, "Scale");
    // Checking for exactly three entries keeps the loop below within both arrays.
    if (!scale.is_array() || scale.size() != 3) throw engine::JsonError("\"Scale\": not three numbers");
    for (std::size_t i = 0; i < 3; ++i) model.Scale[i] = JsonRead::As<float>(scale[i]);
    return model;
  } catch (const engine::JsonError& e) {
    // Callers may pass null when they do not need the reason.
    if (error) *error = e.what();
    return std::nullopt;
  }
}
