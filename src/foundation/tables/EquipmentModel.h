#pragma once

#include <cstdint>
#include <string>

// One level of equipment bought with event stars: type 1 track equipment (an
// income addition), type 2 the plane card (a price discount). The price is
// EquipPrice stars times 1000^PriceUnit.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct EquipmentModel {
  std::int32_t EquipId = 0;
  std::string EquipName;
  std::int32_t EquipType = 0;
  float EquipValue = 0.0f;
  std::int64_t EquipPrice = 0;
  std::int32_t EquipLevel = 0;
  std::int32_t PriceUnit = 0;
};
