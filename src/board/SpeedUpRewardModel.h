#pragma once

#include <cstdint>

#include "engine/json/Json.h"

// One speed-up milestone of a board: whether the time left has reached it
// since the last daily reset, and whether its coins were taken.
struct SpeedUpRewardModel {
  int RewardLevel = 0;
  bool ReachReward = false;
  bool GetReward = false;

  // 300, 900 and 1500 s for levels 1, 2 and 3.
  std::int64_t ReachRewardSeconds() const { return static_cast<std::int64_t>(RewardLevel) * 600 - 300; }

  // {"RewardLevel":…,"ReachReward":…,"GetReward":…}
  engine::Json ToJson() const;
  // A missing member keeps its default; one of another type throws
  // engine::JsonError.
  static SpeedUpRewardModel FromJson(const engine::Json& json);
};
