#include "store/VIPBonusModel.h"

#include "engine/json/JsonRead.h"
#include "foundation/CommonExtensions.h"

const std::shared_ptr<const VIPBonusModel>& VIPBonusModel::DefaultInstance() {
  static const std::shared_ptr<const VIPBonusModel> defaultInstance = std::make_shared<const VIPBonusModel>();
  return defaultInstance;
}

std::shared_ptr<const VIPBonusModel> VIPBonusModel::ParseRemoteConfig(const engine::Json& block) {
  auto model = std::make_shared<VIPBonusModel>();
  model->PlaneSpeedMultiplier = 1.0f;
  model->OfflineMultiplier = 1.0f;
  model->DailyRewardDiamond = 0;
  model->AdditionPlanePlot = 2;
  model->AdditionRunningPlot = 2;
  if (CommonExtensions::ContainsKey(block, "offline_revenue")) {
    model->OfflineMultiplier = static_cast<float>(engine::JsonRead::As<int>(block["offline_revenue"])) / 100.0f;
  }
  if (CommonExtensions::ContainsKey(block, "plane_speed")) {
    model->PlaneSpeedMultiplier = static_cast<float>(engine::JsonRead::As<int>(block["plane_speed"])) / 100.0f;
  }
  if (CommonExtensions::ContainsKey(block, "reward_diamond")) {
    model->DailyRewardDiamond = engine::JsonRead::As<int>(block["reward_diamond"]);
  }
  return model;
}
