#pragma once

#include <cstdint>

// The spin wheel's sectors in wheel order; sector i sits at (i - 1) x 60
// degrees. Scoped: what a sector pays is a SpinRewardType, other numbers.
enum class SpinRewardId : std::int32_t {
  Boost_One = 1,
  GoldenBox = 2,
  Diamond = 3,
  Profit = 4,
  Boost_Two = 5,
  SpeedUp = 6,
};
