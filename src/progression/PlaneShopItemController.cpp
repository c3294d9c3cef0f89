/*
 * Keeps one plane level's shop record current for the row that asks for it. The constructor fixes
 * the level and picks the unlock thresholds for the current scene; UpdateShopModel then chooses
 * the record to hand out, fills in its unlock level and, for a level in the book, runs the unlock
 * rule. That rule can also raise the shared highest buyable level, so asking for a record may
 * change board state.
 */
#include "progression/PlaneShopItemController.h"

#include <string>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"

PlaneShopItemController::PlaneShopItemController(std::int32_t level)
    : planeLevel(level), currentPlaneModel(std::make_shared<BoughtPlaneModel>()) {
  if (LevelManager::Instance().IsMainScene()) {
    neededPlaneNumDic.TryAdd(57, 5);
    neededPlaneNumDic.TryAdd(58, 9);
  } else {
    neededPlaneNumDic.TryAdd(13, 3);
    neededPlaneNumDic.TryAdd(14, 5);
  }
}

std::shared_ptr<BoughtPlaneModel> PlaneShopItemController::UpdateShopModel() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return currentPlaneModel;
  const auto& canBuy = planes->CanBuyPlaneLevelDic();
  // The book is keyed by the level as text, and a null entry counts as not found.
  if (const auto* record = planes->BoughtPlaneDic().Find(std::to_string(planeLevel)); record && *record) {
    currentPlaneModel = *record;
    currentPlaneModel->UnlockLevel = GetUnlockLevel(canBuy);
    UpdatePlaneIsUnLock();
    return currentPlaneModel;
  }
  // A level never reached: a record of our own, so the board's book stays as saved.
  if (currentPlaneModel->PlaneLevel != planeLevel || currentPlaneModel->IsEverShow) {
    currentPlaneModel = std::make_shared<BoughtPlaneModel>();
  }
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables != nullptr) {
    const auto& rows = tables->PlanesDataList();
    // Level 1 is row 0, so level 60 needs at least 60 rows; a level outside the table leaves the
    // price as it was.
    if (planeLevel >= 1 && static_cast<std::size_t>(planeLevel) <= rows.size()) {
      currentPlaneModel->CurrentPrice = rows[static_cast<std::size_t>(planeLevel - 1)]->PlaneInitialPrice;
    }
  }
  currentPlaneModel->IsEverShow = false;
  currentPlaneModel->IsUnlock = false;
  currentPlaneModel->PlaneLevel = planeLevel;
  currentPlaneModel->UnlockLevel = GetUnlockLevel(canBuy);
  return currentPlaneModel;
}

std::int32_t PlaneShopItemController::GetUnlockLevel(const engine::OrderedMap<int, int>& canBuyPlaneLevelDic) const {
  const int* found = canBuyPlaneLevelDic.Find(planeLevel);
  return found != nullptr ? *found : DEFAULT_UNLOCK_LEVEL;
}

void PlaneShopItemController::UpdatePlaneIsUnLock() {
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return;
  if (planes->MaxPlaneLevel() == GameStateManager::Instance().MaxPlaneLevel()) UpdatePlaneIsUnLock(planeLevel);
}

void PlaneShopItemController::UpdatePlaneIsUnLock(std::int32_t level) {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  const std::int32_t* needed = neededPlaneNumDic.Find(level);
  // On the main board level 57 stops here with 4 top-level planes and passes with 5; a level
  // without a threshold also stops.
  if (planes == nullptr || needed == nullptr || planes->OwnedMaxLevelPlaneNum() < *needed) return;
  currentPlaneModel->IsUnlock = true;
  // The limit is only raised: unlocking 57 after 58 leaves it at 58.
  if (planes->MaxCanBuyPlaneLevel() < level) planes->SetMaxCanBuyPlaneLevel(level);
}
