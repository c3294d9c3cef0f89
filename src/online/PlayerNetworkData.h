#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/PlayerOwnPlane.h"
#include "engine/json/Json.h"

namespace OrvoNetwork {

// A player's public record, uploaded by the player and read by others.
struct PlayerNetworkData {
  struct CareerDataModel {
    std::int32_t merge_count = 0;
    std::string profit_per_sec;
  };
  struct PlayerInfoModel {
    // null when the player has no social picture.
    std::optional<std::string> icon_url;
    std::string name;
    std::int32_t level = 1;
    bool isVip = false;
  };
  struct PlayerRecordDataModel {
    std::vector<PlayerOwnPlane> owned_planes;
    std::int32_t star_count = 0;
    // Always 4.
    std::int32_t rank = 4;
  };

  std::string user_id;
  CareerDataModel career;
  PlayerInfoModel player_info;
  PlayerRecordDataModel player_record;
  std::int64_t lastupdate_time = 0;

  // The record of this player now: the board on screen, the stored name (or
  // the captain name of the id), the membership and the server-synced time.
  static PlayerNetworkData OfThisPlayer();

  engine::Json ToJson() const;
  // Throws engine::JsonError for a record of the wrong shape.
  static PlayerNetworkData FromJson(const engine::Json& json);
};

}  // namespace OrvoNetwork
