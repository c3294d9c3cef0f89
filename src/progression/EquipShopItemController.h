#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/EquipmentModel.h"

// Finds the equipment table row of one equipment id for a row of the shop's
// equipment tab. The table is reordered whenever the tab shows, so the row
// is looked up by id, never kept by index.
class EquipShopItemController {
 public:
  explicit EquipShopItemController(std::int32_t equipId) : equipId(equipId) {}

  // The first table row with the id; the previous row (an empty one at
  // first) when the table has none.
  std::shared_ptr<const EquipmentModel> UpdateEquipShopModel();

  std::int32_t EquipId() const { return equipId; }

 private:
  std::int32_t equipId;
  std::shared_ptr<const EquipmentModel> currentEquipModel = std::make_shared<const EquipmentModel>();
};
