#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

class Airport;

// Where the tutorial's board steps find the board: the main window's objects
// by name, and its apron's cells (the "Airport" object's Airport).
namespace guide_board {

constexpr const char* AIRPORT_NAME = "Airport";

engine::GameObject* MainObject(std::string_view name);
Airport* MainAirport();
// The cell object of that index, or null.
engine::GameObject* Cell(int cell);
// Strictly inside the track rectangle: left and top from "TopLeft", right
// from "TopRight", bottom from "BottomLeft" of the main window. False when
// a corner is missing.
bool InsideTrack(engine::Vec2 world);

}  // namespace guide_board
