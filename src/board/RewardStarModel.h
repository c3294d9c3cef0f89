#pragma once

#include <string>
#include <utility>

#include "foundation/BigNumber.h"
#include "ui/BaseWindowContextData.h"

struct RewardStarConst {
  static constexpr const char* REWARD_SOURCE_TASK = "reward_source_task";
};

// Event stars a feature grants, for the reward-obtained window. The count is
// kept exactly as given (not normalised).
class RewardStarModel : public BaseWindowContextData {
 public:
  RewardStarModel(std::string source, BigNumber count)
      : rewardSource(std::move(source)), rewardCount(count) {}

  std::string rewardSource;
  BigNumber rewardCount;
};
