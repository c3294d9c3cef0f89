#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"
#include "engine/json/Json.h"

// What one opened box gave, for the airdrop analytics: the card counts by
// kind, the medals ("material"), the diamonds and the coins.
struct AirdropRewardInfo {
  std::int32_t offline_earnings = 0;
  std::int32_t plane_discount = 0;
  std::int32_t plane_earnings = 0;
  std::int32_t material = 0;
  std::int32_t diamonds = 0;
  BigNumber coins;

  // The members in this order; coins in its saved form.
  engine::Json ToJson() const;
};
