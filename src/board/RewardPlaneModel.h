#pragma once

#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

struct RewardPlaneConst {
  static constexpr const char* REWARD_SOURCE_TASK = "reward_source_task";
};

// A plane of a level that a feature grants, for the reward-obtained window.
class RewardPlaneModel : public BaseWindowContextData {
 public:
  RewardPlaneModel(std::string source, int level) : rewardSource(std::move(source)), planeLevel(level) {}

  std::string rewardSource;
  int planeLevel;
};
