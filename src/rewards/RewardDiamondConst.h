#pragma once

// Where the diamonds of a RewardDiamondModel come from. A purchase uses its
// store product id instead.
struct RewardDiamondConst {
  static constexpr const char* REWARD_SOURCE_ACHIEVEMENT = "reward_source_achievement";
  static constexpr const char* VIP_CHECK_IN = "vip_check_in";
  static constexpr const char* SPIN_SLOTS_REWARD = "spin_slots_reward";
  static constexpr const char* FREE_DIAMOND_REWARD = "free_diamond_reward";
  static constexpr const char* NEW_QUEST_REWARD = "MS reward";
};
