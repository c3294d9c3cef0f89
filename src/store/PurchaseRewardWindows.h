#pragma once

#include <cstdint>
#include <string>

#include "board/AddDiamondReason.h"
#include "foundation/BigNumber.h"

// The reward-obtained windows a purchase or the VIP check-in opens. Each
// request writes its pending-reward record in the caller's flush hold, so
// goods paid for reach the disk with the purchase's bookkeeping and a kill
// before the player collects them loses nothing.
class PurchaseRewardWindows {
 public:
  // Diamonds from `source` (a product id or "vip_check_in").
  static void ShowDiamonds(const std::string& source, std::int32_t count, AddDiamondReason reason);
  static void ShowCoins(const BigNumber& coins);
};
