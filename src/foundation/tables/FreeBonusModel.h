#pragma once

#include <cstdint>

// A free-bonus kind (Type 1 profit, 2 gold box) with its multiplier, seconds
// and weight in the random pick.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct FreeBonusModel {
  std::int32_t ID = 0;
  std::int32_t Type = 0;
  std::int32_t Rate = 0;
  std::int32_t Time = 0;
  std::int32_t Weight = 0;
};
