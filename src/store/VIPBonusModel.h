#pragma once

#include <cstdint>

// What the VIP membership adds: offline and flight factors, extra apron and
// track slots and a daily diamond gift. The defaults hold until the remote
// configuration brings other values.
struct VIPBonusModel {
  float OfflineMultiplier = 1.2f;
  std::int32_t AdditionPlanePlot = 2;
  float PlaneSpeedMultiplier = 1.5f;
  std::int32_t AdditionRunningPlot = 2;
  std::int32_t DailyRewardDiamond = 10;

  float OfflineTotalMultiplier() const { return OfflineMultiplier * PlaneSpeedMultiplier; }
};
