#pragma once

#include <cstdint>
#include <string>

#include "board/BigNumber.h"

// The goods a purchase or the VIP check-in pays through the reward windows.
// Each request is paid for on disk in the caller's flush hold, so a kill
// before the player collects it loses nothing.
class PurchaseRewardWindows {
 public:
  // Diamonds from `source` (a product id or "vip_check_in"), tracked with the
  // gain reason's name.
  static void ShowDiamonds(const std::string& source, std::int32_t count, const std::string& reasonName);
  static void ShowCoins(const BigNumber& coins);
};
