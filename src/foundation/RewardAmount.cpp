/*
 * Decides whether a reward amount may be paid and logs the refused ones.
 */
#include "foundation/RewardAmount.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace foundation {

bool IsPayableReward(double amount, std::string_view where) {
  // The finite test is needed for positive infinity, which the comparison alone would let through.
  if (std::isfinite(amount) && amount >= 0.0) return true;
  std::ostringstream text;
  text << std::setprecision(15) << "A reward of " << amount << " in " << where << " is refused: rewards are finite and never negative";
  engine::Log::Error(text.str());
  return false;
}

}  // namespace foundation
