#pragma once

#include <cstdint>

// One free-upgrade offer: a purchase minus_level below the shop's best level
// may be upgraded by added_level with a chance of rate percent.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct UpgradeModel {
  std::int32_t minus_level = 0;
  std::int32_t rate = 0;
  std::int32_t added_level = 0;
};
