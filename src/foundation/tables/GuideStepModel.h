#pragma once

#include <cstdint>

// One tutorial step of a Guide chain; guide_id is the step id.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct GuideStepModel {
  std::int32_t guide_id = 0;
  std::int32_t trigger_type = 0;
  std::int32_t trgger_level = 0;
};
