#pragma once

#include <cstdint>
#include <string>

// One big-number suffix: the row at position n - 1 names the suffix of n units
// (K, M, B, T, then aa, ab, ...).
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct UnitsModel {
  std::int32_t Id() const { return id; }
  const std::string& Units() const { return units; }

  std::int32_t id = 0;
  std::string units;
};
