#pragma once

#include <cstdint>

// The plane level and count the daily get-plane task asks for at a top level.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct MSTaskNeedPlaneModel {
  std::int32_t needPlaneLevel = 0;
  std::int32_t needPlaneNum = 0;
};
