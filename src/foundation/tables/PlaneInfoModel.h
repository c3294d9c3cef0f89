#pragma once

#include <cstdint>
#include <string>

// What the shop and the unlock windows show of a plane level (row n holds level
// n + 1; the row count is the top plane level).
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct PlaneInfoModel {
  std::int32_t PlaneLevel = 0;
  std::string PlaneName;
  double PlaneEarnings = 0.0;
  double PlaneSpeed = 0.0;
};
