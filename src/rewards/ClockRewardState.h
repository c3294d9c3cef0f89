#pragma once

#include <cstdint>

// The size of a time-warp reward; the reward-obtained window shows the
// sprite "Clock/" followed by the number.
enum class ClockRewardState : std::int32_t { ClockOne = 1, ClockTwo = 2, ClockThree = 3 };
