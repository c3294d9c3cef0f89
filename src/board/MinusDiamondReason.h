#pragma once

#include <string>

// Why diamonds were spent, as the analytics of a diamond cost report it: the
// value's name is what is sent.
enum class MinusDiamondReason : int {
  click_gems_ufo = 0,
  click_gems_speed = 1,
  click_gems_freeupgrade = 2,
  click_gems_offline = 3,
  click_gems_spin = 4,
  buy_plane_gems = 5,
  firsttime_buy_plane_gems = 6,
  buy_timewarp = 7,
  rare_airdrop = 8,
  epic_airdrop = 9,
};

// The value's name ("buy_plane_gems"); the number as text for a value
// outside the list.
std::string MinusDiamondReasonName(MinusDiamondReason reason);
