#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "board/AddDiamondReason.h"
#include "ui/BaseWindowContextData.h"

// Diamonds a feature grants, for the reward-obtained window: where they come
// from (a RewardDiamondConst source or a store product id, kept as given),
// how many, and the gain reason. The analytics tag is derived by the window.
class RewardDiamondModel : public BaseWindowContextData {
 public:
  RewardDiamondModel(std::string rewardSource, std::int32_t rewardCount, AddDiamondReason diamondReason)
      : rewardSource(std::move(rewardSource)), rewardCount(rewardCount), diamondReason(diamondReason) {}

  std::string rewardSource;
  std::int32_t rewardCount;
  AddDiamondReason diamondReason;
};
