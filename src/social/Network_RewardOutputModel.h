#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// The backend's records of a leaderboard reward claim, read like the event
// records.

struct Network_RewardModel {
  std::string reward_type;
  std::string reward_detail;

  static Network_RewardModel FromJson(const engine::Json& json);
};

// The player's final standing in the event.
struct Network_RewardRecord {
  std::int32_t rank = 0;
  std::string score_number_part;
  std::string score_unit_part;
  std::string event_id;
  // 1 once the reward was claimed before.
  std::int32_t has_got_reward = 0;
  std::string user_id;

  static Network_RewardRecord FromJson(const engine::Json& json);
};

struct Network_RewardOutputModel {
  std::optional<std::vector<Network_RewardModel>> reward;
  std::optional<Network_RewardRecord> user_record;

  static Network_RewardOutputModel FromJson(const engine::Json& json);
};
