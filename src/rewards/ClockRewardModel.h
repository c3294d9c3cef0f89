#pragma once

#include "foundation/BigNumber.h"
#include "rewards/ClockRewardState.h"
#include "ui/BaseWindowContextData.h"

// Coins of a time warp, for the reward-obtained window: the clock picture to
// show and the coins to pay.
class ClockRewardModel : public BaseWindowContextData {
 public:
  ClockRewardModel(ClockRewardState state, BigNumber currentAddNumber)
      : State(state), CurrentAddNumber(currentAddNumber) {}

  ClockRewardState State;
  BigNumber CurrentAddNumber;
};
