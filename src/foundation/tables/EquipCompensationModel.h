#pragma once

#include <cstdint>
#include "foundation/BigNumber.h"

// A range of lifetime earnings and the equipment level that repairs an
// impossible saved level for it (compen_type 1 track, 2 plane card, other both).
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct EquipCompensationModel {
  std::int32_t id = 0;
  std::int32_t compen_type = 0;
  BigNumber min_earnings;
  BigNumber max_earnings;
  std::int32_t compen_equip_level = 0;
};
