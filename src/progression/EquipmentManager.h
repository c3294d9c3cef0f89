#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/EquipmentModel.h"

// The equipment a board owns: the plane card (a price discount) and the
// track equipment (an income addition), bought with event stars. One per
// board, in the board's container. Until the equipment shop is built nothing
// is owned, so both bonuses are 0.
class EquipmentManager {
 public:
  // None before the first purchase of that kind.
  std::shared_ptr<const EquipmentModel> CurOwnedCardModel() const { return nullptr; }
  std::shared_ptr<const EquipmentModel> CurOwnedTrackModel() const { return nullptr; }

  // The owned plane card's discount fraction; 0 when none is owned.
  float CurOwnedCardEquipDiscount() const;
  // The owned track equipment's income addition; 0 when none is owned.
  float CurOwnedTrackEquipMulti() const;
  // The next track equipment level on sale (saved per board).
  std::int32_t CurCanBuyTrackEquipLevel() const;
};
