/*
 * Supplies the VIP bonus figures, either from one shared set of built-in values or from a remote
 * JSON block. Both routes hand out a pointer to const, so readers cannot alter a model they share.
 */
#include "store/VIPBonusModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "foundation/CommonExtensions.h"
#include "foundation/RewardAmount.h"

const std::shared_ptr<const VIPBonusModel>& VIPBonusModel::DefaultInstance() {
  static const std::shared_ptr<const VIPBonusModel> defaultInstance = std::make_shared<const VIPBonusModel>();
  return defaultInstance;
}

std::shared_ptr<const VIPBonusModel> VIPBonusModel::ParseRemoteConfig(const engine::Json& block) {
  auto model = std::make_shared<VIPBonusModel>();
  // Overwrites the member defaults, so a block without "plane_speed" gives a factor of 1 and not
  // the built-in 1.5.
  model->PlaneSpeedMultiplier = 1.0f;
  model->OfflineMultiplier = 1.0f;
  model->DailyRewardDiamond = 0;
  model->AdditionPlanePlot = 2;
  model->AdditionRunningPlot = 2;
  // A negative percentage would make the VIP's earnings negative: such a
  // block is refused whole, like one that does not read.
  auto payable = [&block](const char* key) {
    const int value = engine::JsonRead::As<int>(block[key]);
    if (!foundation::IsPayableReward(value, std::string("the VIP bonus \"") + key + "\"")) {
      throw engine::JsonError(std::string("\"") + key + "\" is refused");
    }
    return value;
  };
  if (CommonExtensions::ContainsKey(block, "offline_revenue")) {
    // Percent to factor: 120 becomes 1.2. The division is done in float, as an integer one would
    // cut 120 down to 1.
    model->OfflineMultiplier = static_cast<float>(payable("offline_revenue")) / 100.0f;
  }
  if (CommonExtensions::ContainsKey(block, "plane_speed")) {
    model->PlaneSpeedMultiplier = static_cast<float>(payable("plane_speed")) / 100.0f;
  }
  if (CommonExtensions::ContainsKey(block, "reward_diamond")) model->DailyRewardDiamond = payable("reward_diamond");
  return model;
}
