#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// The backend's leaderboard records, read like the event records (missing
// keys keep defaults, other JSON types throw engine::JsonError).

// One player row of a board.
struct Network_UserInfo {
  std::string user_id;
  std::string user_name;
  std::string picture_url;
  std::int32_t rank = 0;
  std::string score_number_part;
  std::string score_unit_part;
  // 1 for a member.
  std::int32_t vip_user = 0;
  // The player's social identity.
  std::string sns_id;

  static Network_UserInfo FromJson(const engine::Json& json);
  // The backend's form, every member in the order above.
  engine::Json ToJson() const;
};

struct Network_UserLeaderboard {
  // None when the answer has no such list.
  std::optional<std::vector<Network_UserInfo>> top_list;
  std::optional<std::vector<Network_UserInfo>> nearby_list;
  std::int64_t total_player_count = 0;
  // 0 or less while the player has no rank.
  std::int64_t user_rank = 0;

  static Network_UserLeaderboard FromJson(const engine::Json& json);
};
