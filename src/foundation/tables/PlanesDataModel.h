#pragma once

#include <cstdint>
#include "foundation/BigNumber.h"

// One plane level (row n holds level n + 1): lap time, income, merge experience
// and the shop's base price with its rise per purchase.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct PlanesDataModel {
  std::int32_t PlaneLevel = 0;
  double OneCircleTime = 0.0;
  BigNumber ProfitPerSec;
  std::int32_t MergeXP = 0;
  BigNumber PlaneInitialPrice;
  double PriceCoefficient = 0.0;
  std::int32_t CanBuyPlaneLevel = 0;
};
