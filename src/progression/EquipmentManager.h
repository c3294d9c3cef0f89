#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/EquipmentModel.h"

class MoneyManager;

// The equipment of one board, bought with event stars level by level: track
// equipment (type 1, an addition to every plane's income) and the plane card
// (type 2, a fraction off plane prices). It knows the table, the owned row of
// each kind and the saved next levels, repairs impossible saved levels once
// when it is made, and performs a purchase. One per board, in the board's
// container, made after the coins (the repair reads the lifetime earnings)
// and before the plane inventory (which takes the owned bonuses at start).
class EquipmentManager {
 public:
  static constexpr std::int32_t EQUIP_TYPE_TRACK = 1;
  static constexpr std::int32_t EQUIP_TYPE_PLANE_CARD = 2;

  using Row = std::shared_ptr<const EquipmentModel>;

  // Over the board's tables and coins. A saved next level beyond the top
  // level + 1 is repaired from the compensation rows whose earnings range
  // holds the lifetime coins (the last matching row wins).
  EquipmentManager(CSVModelManager& tables, MoneyManager& money);

  // The owned rows; none while nothing of the kind is owned.
  Row CurOwnedCardModel() const { return curOwnedCardModel; }
  Row CurOwnedTrackModel() const { return curOwnedTrackModel; }
  std::int32_t MaxPlaneEquipLevel() const { return maxCardEquipLevel; }
  std::int32_t MaxTrackEquipLevel() const { return maxTrackEquipLevel; }
  // The saved next levels, as stored.
  std::int32_t CurCanBuyCardEquipLevel() const;
  std::int32_t CurCanBuyTrackEquipLevel() const;
  // The owned plane card's discount fraction; 0 when none is owned.
  float CurOwnedCardEquipDiscount() const;
  // The owned track equipment's income addition; 0 when none is owned.
  float CurOwnedTrackEquipMulti() const;

  // The first row of the table (in its current order) of the kind and level.
  Row GetPlaneEquipModelByLevel(std::int32_t level) const;
  Row GetTrackEquipModelByLevel(std::int32_t level) const;
  // The owned row of the kind, with the saved level clamped to the table.
  Row GetCurPlaneEquipModel() const;
  Row GetCurTrackEquipModel() const;

  // Pays the row's stars and makes it the owned row of its kind; the plane
  // inventory gets the new bonus. Announces CMD_BUY_EQUIPMENT (the row), then
  // CMD_TWOLEVEL_MONEY_CHANGED. The caller offers only the next level and
  // checks the stars first.
  void OnBuyEquipment(const Row& row);

 private:
  void Compensate(std::int32_t type, std::int32_t ignoredCompenType, std::int32_t topLevel);
  void ChooseOwnedRows();
  Row FirstOfLevel(std::int32_t type, std::int32_t level) const;

  CSVModelManager& tables;
  MoneyManager& money;
  std::int32_t maxCardEquipLevel = 0;
  std::int32_t maxTrackEquipLevel = 0;
  Row curOwnedCardModel;
  Row curOwnedTrackModel;
};
