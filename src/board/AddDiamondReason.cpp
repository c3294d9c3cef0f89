/*
 * Turns a diamond-gain reason into text by indexing a name table with the enum's number.
 */
#include "board/AddDiamondReason.h"

#include <array>

std::string AddDiamondReasonName(AddDiamondReason reason) {
  // The order must match the enum's values: 13 picks "vip_reward", while 15 or -1 comes back as
  // digits.
  static constexpr std::array<const char*, 15> kNames = {
      "level_up",     "complete_dailyquests", "complete_achievement", "buy_gems",    "buy_limitoffer",
      "sub_benefit",  "user_compensation",    "rate_us",              "event_reward", "spin_reward",
      "debug",        "guide",                "recover_user_diamond", "vip_reward",  "airdrop_reward"};
  const int value = static_cast<int>(reason);
  if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
  return kNames[value];
}
