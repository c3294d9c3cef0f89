#pragma once

#include <cstdint>
#include <memory>

#include "engine/json/Json.h"

// What the VIP membership adds: offline and flight factors, extra apron and
// track slots and the daily diamonds the membership window advertises. The
// readers apply them only while the player is a VIP.
struct VIPBonusModel {
  float OfflineMultiplier = 1.2f;
  std::int32_t AdditionPlanePlot = 2;
  float PlaneSpeedMultiplier = 1.5f;
  std::int32_t AdditionRunningPlot = 2;
  std::int32_t DailyRewardDiamond = 10;

  float OfflineTotalMultiplier() const { return OfflineMultiplier * PlaneSpeedMultiplier; }

  // The values in force until the remote configuration brings others:
  // 1.2 / 2 / 1.5 / 2 / 10, one shared model.
  static const std::shared_ptr<const VIPBonusModel>& DefaultInstance();
  // The remote "vip" block: "offline_revenue" and "plane_speed" in percent,
  // "reward_diamond"; a key it lacks leaves 1, 1 and 0 (the additions stay
  // 2). A value that is not a JSON integer throws engine::JsonError.
  static std::shared_ptr<const VIPBonusModel> ParseRemoteConfig(const engine::Json& block);
};
