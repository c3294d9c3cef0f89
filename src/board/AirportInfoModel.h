#pragma once

#include <cstdint>
#include <string>

// One cell of an apron layout: its key (the apron position number, in
// decimal text, which also names the cell object) and its position on the
// board in pixels.
struct AirportInfoModel {
  std::string Name;
  std::int32_t PositonX = 0;
  std::int32_t PositonY = 0;
};
