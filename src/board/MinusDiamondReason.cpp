/*
 * Turns a spending reason into its analytics text by using the enum value as an index, so the
 * table must keep the enum's order.
 */
#include "board/MinusDiamondReason.h"

#include <array>

std::string MinusDiamondReasonName(MinusDiamondReason reason) {
  static constexpr std::array<const char*, 10> kNames = {
      "click_gems_ufo",    "click_gems_speed", "click_gems_freeupgrade",   "click_gems_offline", "click_gems_spin",
      "buy_plane_gems",    "firsttime_buy_plane_gems", "buy_timewarp",     "rare_airdrop",       "epic_airdrop"};
  const int value = static_cast<int>(reason);
  // The value 10 lies past the last index, 9, and gives "10".
  if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
  return kNames[value];
}
