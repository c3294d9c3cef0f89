#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/BigNumber.h"
#include "ui/BaseWindowContextData.h"

struct RewardMoneyConst {
  static constexpr const char* REWARD_SOURCE_TASK = "reward_source_task";
};

// Coins a feature grants, for the reward-obtained window: where they come
// from and how many. The count is kept exactly as given (not normalised).
class RewardMoneyModel : public BaseWindowContextData {
 public:
  RewardMoneyModel(std::string source, BigNumber count)
      : rewardSource(std::move(source)), rewardCount(count) {}

  std::string rewardSource;
  BigNumber rewardCount;
  // Set when the coins were credited (the coin-flight window pays once per
  // model, whether at the first arrival, at its end or when its request is
  // dropped from the queue).
  bool isGranted = false;
  // The pending-reward record these coins settle (0: none); it is removed
  // in the flush that credits them.
  std::int64_t pendingRewardId = 0;
};
