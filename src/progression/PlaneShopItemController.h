#pragma once

#include <cstdint>
#include <memory>

#include "board/BoughtPlaneModel.h"
#include "engine/core/OrderedMap.h"

// Finds the shop record of one plane level for a shop row: the board's
// record when the level was reached, else a scratch record priced at the
// level's initial price and marked unseen. At the top plane level it also
// applies the unlock rule of the levels past the coin-buyable ones: enough
// planes of the top level made let them be bought with coins.
class PlaneShopItemController {
 public:
  // The level a row shows when the can-buy map does not name it.
  static constexpr std::int32_t DEFAULT_UNLOCK_LEVEL = 60;

  explicit PlaneShopItemController(std::int32_t level);

  std::shared_ptr<BoughtPlaneModel> UpdateShopModel();
  std::int32_t GetUnlockLevel(const engine::OrderedMap<int, int>& canBuyPlaneLevelDic) const;
  void UpdatePlaneIsUnLock();
  void UpdatePlaneIsUnLock(std::int32_t level);

  // Level -> top-level planes needed (main board 57: 5, 58: 9; event boards 13: 3, 14: 5).
  const engine::OrderedMap<std::int32_t, std::int32_t>& NeededPlaneNumDic() const { return neededPlaneNumDic; }

 private:
  std::int32_t planeLevel;
  std::shared_ptr<BoughtPlaneModel> currentPlaneModel;
  engine::OrderedMap<std::int32_t, std::int32_t> neededPlaneNumDic;
};
