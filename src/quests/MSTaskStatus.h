#pragma once

#include <cstdint>

// Where a medal-system task stands: its goal reached and its reward waiting,
// still running, or claimed.
enum class MSTaskStatus : std::int32_t { onRewarding = 0, onGoing = 1, onFinished = 2 };

// The reward icon of a task row (`reward_type`), and the box id of a box reward.
enum class MSTaskRewardType : std::int32_t { box_1 = 1, box_2 = 2, box_3 = 3, coins = 4, medal = 5, card = 6, glory = 7 };
