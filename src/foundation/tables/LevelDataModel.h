#pragma once

#include <cstdint>
#include "foundation/BigNumber.h"

// One user level (row n holds level n + 1): the experience to leave it, the
// apron cells and track slots it allows, and the reward for reaching it.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct LevelDataModel {
  std::int32_t UserLevel = 0;
  std::int64_t LevelUpXp = 0;
  std::int32_t MaxPlaneNum = 0;
  std::int32_t MaxPlaneInPlay = 0;
  BigNumber LevelUpReward;
  std::int32_t RewardDiamondNum = 0;
};
