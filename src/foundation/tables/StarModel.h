#pragma once

#include <cstdint>

// A band of old event-star counts and the coins the compensation mail pays for it.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct StarModel {
  std::int32_t FloorStarNum = 0;
  std::int32_t UpperStarNum = 0;
  double MoneyNum = 0.0;
  std::int32_t MoneyUnit = 0;
};
