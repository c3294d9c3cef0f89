#pragma once

#include <cstdint>

// How an airdrop box came to be opened, sent by name with its analytics.
enum class OpenAirdropEntrance : std::int32_t {
  unknown = 0,
  buy_rare_airdrop = 1,
  buy_epic_airdrop = 2,
  ad = 3,
  free_per_12h = 4,
  complete_achievement = 5,
  complete_dailyquests = 6,
};
