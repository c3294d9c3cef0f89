#pragma once

#include <cstdint>

// The free plane offered for a top plane level (row n for level n + 1).
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct FreePlaneModel {
  std::int32_t free_plane_level = 0;
  std::int32_t plane_level = 0;
};
