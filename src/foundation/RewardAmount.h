#pragma once

#include <string_view>

namespace foundation {

// Whether an amount a backend answer pays (a mail's coins or diamonds, an
// event's diamonds, a remote offer's diamonds or percentages) may reach a
// balance: a finite number, zero or more. Anything else is logged as an
// error naming `where` and the amount, and the caller pays nothing of it.
bool IsPayableReward(double amount, std::string_view where);

}  // namespace foundation
