#pragma once

#include <cstdint>
#include "foundation/BigNumber.h"

// The three speed-up milestone rewards for a top plane level.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct SpeedUpRewardCoinsModel {
  std::int32_t RewardId1 = 0;
  std::int32_t RewardId2 = 0;
  std::int32_t RewardId3 = 0;
  BigNumber CoinsNumber1;
  BigNumber CoinsNumber2;
  BigNumber CoinsNumber3;
};
