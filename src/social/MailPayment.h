#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/BigNumber.h"

// How a mail pays when its window ends: the reward and the mark that it was
// paid (`markPaid`: the collected mail, the compensation's flag) reach the
// disk in one forced flush, so a kill right after pays neither twice nor
// never. The shower windows then only show it: the diamond window opens
// without a model (it grants nothing), the coin window after the coins.
class MailPayment {
 public:
  static void PayDiamonds(const std::string& reason, std::int32_t diamonds, const std::function<void()>& markPaid);
  static void PayCoins(const BigNumber& coins, const std::function<void()>& markPaid);
};
