#pragma once

#include <cstdint>

#include "rewards/SpinRewardType.h"
#include "ui/BaseWindowContextData.h"

// A spin-wheel win, shown by the reward-obtained window; the wheel's state
// pays it after the spin window has closed.
class SpinRewardModel : public BaseWindowContextData {
 public:
  SpinRewardModel(SpinRewardType rewardType, std::int32_t currentNumber)
      : RewardType(rewardType), CurrentNumber(currentNumber) {}

  SpinRewardType RewardType;
  // The won sector's reward number.
  std::int32_t CurrentNumber;
};
