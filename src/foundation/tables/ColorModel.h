#pragma once

#include <cstdint>

// A colour of the plane-trail or track-colour table, channels from 0 to 1.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct ColorModel {
  std::int32_t level = 0;
  float R = 0.0f;
  float G = 0.0f;
  float B = 0.0f;
};
