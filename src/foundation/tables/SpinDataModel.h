#pragma once

#include <cstdint>

// One sector of the spin wheel. isRewardFromAd is not a table column: it is set
// when the sector is won.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct SpinDataModel {
  std::int32_t id = 0;
  std::int32_t reward_type = 0;
  std::int32_t reward_num = 0;
  std::int32_t weight_normal = 0;
  std::int32_t weight_special = 0;
  bool isRewardFromAd = false;
};
