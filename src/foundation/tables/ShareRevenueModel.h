#pragma once

#include <cstdint>
#include "foundation/BigNumber.h"

// The coins a share of a plane level earns (kept normalised).
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct ShareRevenueModel {
  std::int32_t plane_level = 0;
  BigNumber share_revenue;
};
