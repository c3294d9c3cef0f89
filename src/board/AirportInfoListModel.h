#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/AirportInfoModel.h"
#include "engine/json/Json.h"

// An apron layout asset ("Config/Airport/<n>", "Config/EventAirport/<n>"):
// the cells in placement order and the scale every cell object gets. Loaded
// once per path and shared read-only.
struct AirportInfoListModel {
  std::vector<AirportInfoModel> airportInfoList;
  // x, y, z.
  float Scale[3] = {1.0f, 1.0f, 1.0f};

  // {"airportInfoList": [{"Name", "PositonX", "PositonY"}, ...], "Scale": [x, y, z]};
  // nothing, with the reason in `error`, for any other shape.
  static std::optional<AirportInfoListModel> FromJson(const engine::Json& root, std::string* error);
};
