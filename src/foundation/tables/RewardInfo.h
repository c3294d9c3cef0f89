#pragma once

#include <cstdint>
#include <string>

// One weighted alternative of a medal-system reward group (rewardId); the text
// is type:child:amount, the amount a number or min|max.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct RewardInfo {
  std::int32_t id = 0;
  std::int32_t rewardId = 0;
  std::string rewardInfoStr;
  std::int32_t weight = 0;
};
