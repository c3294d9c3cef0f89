#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/BoosterModel.h"

// The permanent boosters of the board on screen: which level of each type is
// bought and what it multiplies. Built fresh for every query; it reads the
// booster table of the board's tables and the board's next levels on sale.
class BoosterController {
 public:
  static constexpr std::int32_t OFFLINE_BOOSTER = 1;
  static constexpr std::int32_t SPEED_BOOSTER = 2;
  static constexpr std::int32_t EXCHANGE_BOOSTER = 3;

  BoosterController();

  // The last row of that type and level; an empty row (BoosterId 0) when none.
  std::shared_ptr<const BoosterModel> GetBooster(std::int32_t type, std::int32_t level) const;

  // The flight speed factor of the speed booster: 1 + 0.25 x its value.
  float BoosterQuarterSpeedMultiplier() const;
  // The per-lap income factor of the speed booster: (1 + value) / the flight factor.
  float BoosterProfitOfSpeedMulti() const;
  // The income-per-second factor of the speed booster: 1 + value.
  float BoosterTotalSpeedMuti() const;
  // The offline earnings factor of the offline booster: 1 + value.
  float BoosterProfitOfOfflineMulti() const;

 private:
  std::shared_ptr<const BoosterModel> speedBooster;
  std::shared_ptr<const BoosterModel> offlineBooster;
};
