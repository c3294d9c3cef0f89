/*
 * Walks the equipment table for the controller's id and holds the match by shared pointer, so the
 * last row found can still be returned when tables are absent.
 */
#include "progression/EquipShopItemController.h"

#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"

std::shared_ptr<const EquipmentModel> EquipShopItemController::UpdateEquipShopModel() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return currentEquipModel;
  for (const auto& row : tables->EquipInfoModel()) {
    if (row && row->EquipId == equipId) {
      currentEquipModel = row;
      break;
    }
  }
  return currentEquipModel;
}
