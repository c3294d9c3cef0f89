#pragma once

#include <cstdint>
#include <string_view>

// What a cut scene announces: a speed boost, coins or a box.
enum class CutScenesState : std::int32_t { SpeedUp = 0, Profit = 1, Box = 2 };

// "SpeedUp", "Profit" or "Box".
std::string_view CutScenesStateName(CutScenesState state);
