#pragma once

#include <cstdint>

// The remote free-diamond offer ("free_diamond_bonus"): whether it is on,
// the claims per day and the diamonds per claim.
struct FreeDiamondModel {
  bool enabled = false;
  std::int32_t free_times = 0;
  std::int32_t reward_diamonds = 0;
};
