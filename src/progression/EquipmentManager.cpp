/*
 * Keeps the owned equipment of a board in step with its saved next levels. The constructor finds
 * the top levels, repairs saved levels that lie beyond them and then picks the owned rows, in that
 * order, because each step uses the result of the one before. After that OnBuyEquipment moves the
 * state on: it pays, saves the level, swaps the owned row, hands the bonus to the plane inventory
 * and announces the change. A saved level names the next one to buy, so the owned level is one
 * less.
 */
#include "progression/EquipmentManager.h"

#include <algorithm>
#include <any>
#include <vector>

#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/ExchangeStarManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The saves call the plane card's level "Plane". Any type other than track ends up there, here and
// in SetSavedNextLevel, so callers must pass one of the two known types.
std::int32_t SavedNextLevel(std::int32_t type) {
  const NativeDataManager& saves = NativeDataManager::Instance();
  return type == EquipmentManager::EQUIP_TYPE_TRACK ? saves.CurCanBuyTrackEquipLevel()
                                                     : saves.CurCanBuyPlaneEquipLevel();
}

void SetSavedNextLevel(std::int32_t type, std::int32_t level) {
  NativeDataManager& saves = NativeDataManager::Instance();
  if (type == EquipmentManager::EQUIP_TYPE_TRACK) {
    saves.SetCurCanBuyTrackEquipLevel(level);
  } else {
    saves.SetCurCanBuyPlaneEquipLevel(level);
  }
}

void Send(std::uint32_t id, std::vector<std::any> param = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, param);
}

}  // namespace

EquipmentManager::EquipmentManager(CSVModelManager& tables, MoneyManager& money) : tables(tables), money(money) {
  for (const Row& row : tables.EquipInfoModel()) {
    if (row->EquipType == EQUIP_TYPE_TRACK) maxTrackEquipLevel = std::max(maxTrackEquipLevel, row->EquipLevel);
    if (row->EquipType == EQUIP_TYPE_PLANE_CARD) maxCardEquipLevel = std::max(maxCardEquipLevel, row->EquipLevel);
  }
  // Rows of compen_type 1 repair only the track, 2 only the plane card, any
  // other value both.
  Compensate(EQUIP_TYPE_PLANE_CARD, EQUIP_TYPE_TRACK, maxCardEquipLevel);
  // The second argument is the compensation type to skip, not the one to apply: the card skips
  // rows of type 1, the track skips rows of type 2.
  Compensate(EQUIP_TYPE_TRACK, EQUIP_TYPE_PLANE_CARD, maxTrackEquipLevel);
  ChooseOwnedRows();
}

void EquipmentManager::Compensate(std::int32_t type, std::int32_t ignoredCompenType, std::int32_t topLevel) {
  // Top level + 1 is a valid value and means that everything is owned. With a top level of 10, a
  // saved 11 stays and a saved 12 is repaired.
  if (SavedNextLevel(type) <= topLevel + 1) return;
  const BigNumber lifetime = BigNumber().SetNumber(money.TotalUserMoney());
  for (const auto& row : tables.EquipCompensationModelList()) {
    if (row->compen_type == ignoredCompenType) continue;
    // Fresh copies for each row keep the lifetime total and the table's own limits out of the
    // comparisons' reach.
    BigNumber total = lifetime;
    BigNumber low = row->min_earnings;
    BigNumber high = row->max_earnings;
    // The row names the level to be owned, so one more is saved: a compensated level of 6 stores 7
    // as the next to buy.
    if (total.IsBiggerThan(low) && high.IsBiggerThan(total)) SetSavedNextLevel(type, row->compen_equip_level + 1);
  }
}

// Clamping lets an excessive saved level still find the top row: with a top level of 10, a saved
// 15 becomes 11 and matches level 10. If no row has the level just below the saved one, the owned
// row stays null, which the rest of the class reads as nothing owned.
void EquipmentManager::ChooseOwnedRows() {
  const std::int32_t card = std::clamp(SavedNextLevel(EQUIP_TYPE_PLANE_CARD), 0, maxCardEquipLevel + 1);
  const std::int32_t track = std::clamp(SavedNextLevel(EQUIP_TYPE_TRACK), 0, maxTrackEquipLevel + 1);
  for (const Row& row : tables.EquipInfoModel()) {
    if (row->EquipType == EQUIP_TYPE_TRACK && row->EquipLevel + 1 == track) curOwnedTrackModel = row;
    if (row->EquipType == EQUIP_TYPE_PLANE_CARD && row->EquipLevel + 1 == card) curOwnedCardModel = row;
  }
}

std::int32_t EquipmentManager::CurCanBuyCardEquipLevel() const { return SavedNextLevel(EQUIP_TYPE_PLANE_CARD); }

std::int32_t EquipmentManager::CurCanBuyTrackEquipLevel() const { return SavedNextLevel(EQUIP_TYPE_TRACK); }

float EquipmentManager::CurOwnedCardEquipDiscount() const {
  return curOwnedCardModel ? curOwnedCardModel->EquipValue : 0.0f;
}

float EquipmentManager::CurOwnedTrackEquipMulti() const {
  return curOwnedTrackModel ? curOwnedTrackModel->EquipValue : 0.0f;
}

// Returns null when no row fits, so callers must test the result.
EquipmentManager::Row EquipmentManager::FirstOfLevel(std::int32_t type, std::int32_t level) const {
  for (const Row& row : tables.EquipInfoModel()) {
    if (row->EquipType == type && row->EquipLevel == level) return row;
  }
  return nullptr;
}

EquipmentManager::Row EquipmentManager::GetPlaneEquipModelByLevel(std::int32_t level) const {
  return FirstOfLevel(EQUIP_TYPE_PLANE_CARD, level);
}

EquipmentManager::Row EquipmentManager::GetTrackEquipModelByLevel(std::int32_t level) const {
  return FirstOfLevel(EQUIP_TYPE_TRACK, level);
}

EquipmentManager::Row EquipmentManager::GetCurPlaneEquipModel() const {
  // A saved level of 0 asks for level -1, while 4 asks for level 3.
  return FirstOfLevel(EQUIP_TYPE_PLANE_CARD,
                      std::clamp(SavedNextLevel(EQUIP_TYPE_PLANE_CARD), 0, maxCardEquipLevel + 1) - 1);
}

EquipmentManager::Row EquipmentManager::GetCurTrackEquipModel() const {
  return FirstOfLevel(EQUIP_TYPE_TRACK, std::clamp(SavedNextLevel(EQUIP_TYPE_TRACK), 0, maxTrackEquipLevel + 1) - 1);
}

// The saved level, the owned row and the inventory's bonus are all updated before any notification
// goes out, because listeners such as EventEquipItem read the owned rows back from this manager.
void EquipmentManager::OnBuyEquipment(const Row& row) {
  if (!row) return;
  InstanceManager& board = InstanceManager::Instance();
  if (ExchangeStarManager* stars = board.ExchangeStarManager()) stars->BuyEquip(row->EquipPrice, row->PriceUnit);
  UserDataManager* planes = board.UserDataManager();
  if (row->EquipType == EQUIP_TYPE_PLANE_CARD) {
    SetSavedNextLevel(EQUIP_TYPE_PLANE_CARD, row->EquipLevel + 1);
    curOwnedCardModel = row;
    if (planes) planes->UpdatePlaneEquipDiscount(row->EquipValue);
    // Sent for the card alone, after the new discount has reached the inventory, since track
    // equipment adds income and leaves plane prices as they are.
    Send(NotifyConst::CMD_PLANE_PRICE_CHANGED);
    QoBehaviorEventHelper::TrackBuyEquip("buy_equipment_discount", row->EquipLevel);
  } else if (row->EquipType == EQUIP_TYPE_TRACK) {
    SetSavedNextLevel(EQUIP_TYPE_TRACK, row->EquipLevel + 1);
    curOwnedTrackModel = row;
    if (planes) planes->UpdateTrackAdd(row->EquipValue);
    QoBehaviorEventHelper::TrackBuyEquip("buy_equipment_airline", row->EquipLevel);
  }
  // The parameter has to hold exactly a Row: EventEquipItem casts it back to that type and ignores
  // anything else.
  Send(NotifyConst::CMD_BUY_EQUIPMENT, {row});
  Send(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
}
