#pragma once

// The three speed-up milestones, by the time left they ask for.
enum class SpeedUpRewardLevel : int { RewardLevel_1 = 1, RewardLevel_2 = 2, RewardLevel_3 = 3 };
