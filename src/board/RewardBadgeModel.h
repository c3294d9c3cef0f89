#pragma once

#include <string>
#include <utility>

struct RewardBadgeConst {
  static constexpr const char* REWARD_SOURCE_ACHIEVEMENT = "reward_source_achievement";
};

// A badge an achievement grants: where it comes from and the badge number.
// A plain record, carried as the payload of the reward-obtained window's
// record rather than passed to a window itself.
struct RewardBadgeModel {
  RewardBadgeModel(std::string source, int count) : rewardSource(std::move(source)), rewardCount(count) {}

  std::string rewardSource;
  int rewardCount;
};
