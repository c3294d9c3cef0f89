#pragma once

#include <string>

// Why diamonds were gained, as the analytics of a diamond gain report it: the
// value's name is what is sent.
enum class AddDiamondReason : int {
  level_up = 0,
  complete_dailyquests = 1,
  complete_achievement = 2,
  buy_gems = 3,
  buy_limitoffer = 4,
  sub_benefit = 5,
  user_compensation = 6,
  rate_us = 7,
  event_reward = 8,
  spin_reward = 9,
  debug = 10,
  guide = 11,
  recover_user_diamond = 12,
  vip_reward = 13,
  airdrop_reward = 14,
};

// The value's name ("vip_reward"); the number as text for a value outside the
// list.
std::string AddDiamondReasonName(AddDiamondReason reason);
