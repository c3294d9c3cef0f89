#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"
#include "ui/BaseWindowContextData.h"

// What reaching a user level brings: one more apron cell, one more track
// slot, coins and diamonds.
class LevelUpRewardModel : public BaseWindowContextData {
 public:
  bool rewardParking = false;
  bool rewardTrack = false;
  BigNumber rewardCoins;
  std::int32_t rewardDiamond = 0;

  bool HasCoins() const;
};
