#pragma once

#include <cstdint>

// The place of the game that asks for a rewarded video; its name is the
// place passed to the mediation and to analytics.
enum class AdPlaceName : std::int32_t {
  unknown = 0,
  loading = 1,
  free_bonus = 2,
  free_upgrade = 3,
  free_plane = 4,
  spin = 5,
  offline = 6,
  speed_up = 7,
  free_diamond_shop = 8,
  airdrop = 9,
};
