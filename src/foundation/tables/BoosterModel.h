#pragma once

#include <cstdint>
#include <string>

// One level of a permanent booster (type 1 offline, 2 speed, 3 exchange), paid
// with BoosterCostNum planes of BoosterCostLevel. BoosterId 0 is the empty row.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct BoosterModel {
  std::int32_t BoosterId = 0;
  std::string BoosterName;
  std::int32_t BoosterType = 0;
  std::int32_t BoosterLevel = 0;
  double BoosterValue = 0.0;
  std::int32_t BoosterCostLevel = 0;
  std::int32_t BoosterCostNum = 0;
};
