#pragma once

#include <cstdint>

// A time warp of the time-warp shop: hours of income for diamonds.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct BoostShopModel {
  std::int32_t boost_id = 0;
  std::int32_t time_hour = 0;
  std::int32_t diamond_price = 0;
};
