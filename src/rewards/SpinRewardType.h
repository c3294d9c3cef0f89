#pragma once

#include <cstdint>

// What a spin-wheel sector pays. A scoped type of its own: the wheel's
// sector ids are other numbers and never convert into it.
enum class SpinRewardType : std::int32_t { Boost = 1, GoldenBox = 2, SpeedUp = 3, Profit = 4, Diamond = 5 };
