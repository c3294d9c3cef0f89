#include "progression/BoosterController.h"

#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"

namespace {
bool IsEmpty(const BoosterModel& row) { return row.BoosterId == 0; }
}  // namespace

BoosterController::BoosterController() {
  const NativeDataManager& saved = NativeDataManager::Instance();
  speedBooster = GetBooster(SPEED_BOOSTER, saved.CurCanBuySpeedBoosterLevel() - 1);
  offlineBooster = GetBooster(OFFLINE_BOOSTER, saved.CurCanBuyOfflineBoosterLevel() - 1);
}

std::shared_ptr<const BoosterModel> BoosterController::GetBooster(std::int32_t type, std::int32_t level) const {
  std::shared_ptr<const BoosterModel> found;
  if (CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) {
    for (const auto& row : tables->BoosterInfoList()) {
      if (row->BoosterType == type && row->BoosterLevel == level) found = row;
    }
  }
  return found ? found : std::make_shared<const BoosterModel>();
}

float BoosterController::BoosterQuarterSpeedMultiplier() const {
  if (IsEmpty(*speedBooster)) return 1.0f;
  return static_cast<float>(1.0 + 0.25 * speedBooster->BoosterValue);
}

float BoosterController::BoosterProfitOfSpeedMulti() const {
  if (IsEmpty(*speedBooster)) return 1.0f;
  return static_cast<float>(1.0 + speedBooster->BoosterValue) / BoosterQuarterSpeedMultiplier();
}

float BoosterController::BoosterTotalSpeedMuti() const {
  if (IsEmpty(*speedBooster)) return 1.0f;
  return static_cast<float>(1.0 + speedBooster->BoosterValue);
}

float BoosterController::BoosterProfitOfOfflineMulti() const {
  if (IsEmpty(*offlineBooster)) return 1.0f;
  return static_cast<float>(1.0 + offlineBooster->BoosterValue);
}
