#pragma once

#include <cstdint>

// The diamond price of a plane level in the plane shop.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct PlaneDiamondModel {
  std::int32_t PlaneLevel = 0;
  std::int32_t DiamondPrice = 0;
};
