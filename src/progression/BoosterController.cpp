/*
 * Finds the booster level on sale, sells it for planes and turns the owned level into multipliers.
 * The saved number is the next level to buy, so the row on sale is looked up at that level and the
 * owned row at one less. The constructor fills a cached row per type, which the member
 * CanBuyBooster and BuyBooster rely on, while the multipliers read the saved level on each call. A
 * purchase through another instance therefore reaches the multipliers at once, but the cached rows
 * only after UpdateCurCanBuyBooster.
 */
#include "progression/BoosterController.h"

#include <any>
#include <stdexcept>
#include <vector>

#include "board/UserDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/ExchangeStarManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// Throws when no tables are present, since the constructor and GetBooster need a reference and
// have no empty table to fall back on.
CSVModelManager& CurrentTables() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) throw std::logic_error("No board's tables are loaded for the boosters");
  return *tables;
}

// Find gives back the empty row and not null when nothing matches, so callers test the id and may
// dereference the result unchecked. A real table row must not use id 0, or it would count as
// missing.
bool IsEmpty(const BoosterModel& row) { return row.BoosterId == 0; }

// The factors are worked out on the double value and handed out as float.
float Factor(double value) { return static_cast<float>(value); }

}  // namespace

BoosterController::BoosterController()
    : BoosterController(CurrentTables(), InstanceManager::Instance().UserDataManager()) {}

BoosterController::BoosterController(CSVModelManager& tables, UserDataManager* userDataManager)
    : boosterInfoList(tables.BoosterInfoList()), userDataManager(userDataManager) {
  // The refresh searches boosterInfoList, so it can run only after the member initialisers.
  UpdateCurCanBuyBooster();
}

BoosterController::Row BoosterController::EmptyRow() {
  static const Row empty = std::make_shared<const BoosterModel>();
  return empty;
}

BoosterController::Row BoosterController::Find(const CSVModelManager::RowList<BoosterModel>& rows, std::int32_t type,
                                               std::int32_t level) {
  Row found;
  for (const Row& row : rows) {
    if (row->BoosterType == type && row->BoosterLevel == level) found = row;
  }
  return found ? found : EmptyRow();
}

BoosterController::Row BoosterController::GetBooster(std::int32_t type, std::int32_t level) {
  return Find(CurrentTables().BoosterInfoList(), type, level);
}

BoosterController::Row BoosterController::GetBoosterMax(std::int32_t type) const {
  Row candidate = EmptyRow();
  for (const Row& row : boosterInfoList) {
    if (row->BoosterType == type) {
      // A candidate with a level other than 0 shows that the run has begun, so the first row of
      // another type ends the search. For rows of types 1, 1, 2, 2, 1, asking for type 1 returns
      // the second row, and asking for type 2 skips the first two rows and returns the fourth.
      candidate = row;
    } else if (candidate->BoosterLevel != 0) {
      break;
    }
  }
  return candidate;
}

std::int32_t BoosterController::SavedLevel(std::int32_t type) {
  const NativeDataManager& saves = NativeDataManager::Instance();
  switch (type) {
    case BOOSTER_TYPE_OFFLINE:
      return saves.CurCanBuyOfflineBoosterLevel();
    case BOOSTER_TYPE_SPEED:
      return saves.CurCanBuySpeedBoosterLevel();
    case BOOSTER_TYPE_EEXCHANGE:
      return saves.CurCanBuyExchangeBoosterLevel();
    default:
      return 0;
  }
}

void BoosterController::SetSavedLevel(std::int32_t type, std::int32_t level) {
  NativeDataManager& saves = NativeDataManager::Instance();
  switch (type) {
    case BOOSTER_TYPE_OFFLINE:
      saves.SetCurCanBuyOfflineBoosterLevel(level);
      break;
    case BOOSTER_TYPE_SPEED:
      saves.SetCurCanBuySpeedBoosterLevel(level);
      break;
    case BOOSTER_TYPE_EEXCHANGE:
      saves.SetCurCanBuyExchangeBoosterLevel(level);
      break;
    default:
      break;
  }
}

std::string BoosterController::KindName(std::int32_t type) {
  switch (type) {
    case BOOSTER_TYPE_OFFLINE:
      return "offline_earning";
    case BOOSTER_TYPE_SPEED:
      return "speed_multiple";
    case BOOSTER_TYPE_EEXCHANGE:
      return "exchange_rate";
    default:
      return "";
  }
}

void BoosterController::UpdateCurCanBuyBooster() {
  offlineBooster_CurCanBuy = Find(boosterInfoList, BOOSTER_TYPE_OFFLINE, SavedLevel(BOOSTER_TYPE_OFFLINE));
  speedBooster_CurCanBuy = Find(boosterInfoList, BOOSTER_TYPE_SPEED, SavedLevel(BOOSTER_TYPE_SPEED));
  exchangeBooster_CurCanBuy = Find(boosterInfoList, BOOSTER_TYPE_EEXCHANGE, SavedLevel(BOOSTER_TYPE_EEXCHANGE));
}

// The result is a reference to the cached row, so it shows a different row after the next refresh.
// The row for an unknown type is static because a reference to a local one would dangle.
const BoosterController::Row& BoosterController::CurCanBuy(std::int32_t type) const {
  switch (type) {
    case BOOSTER_TYPE_OFFLINE:
      return offlineBooster_CurCanBuy;
    case BOOSTER_TYPE_SPEED:
      return speedBooster_CurCanBuy;
    case BOOSTER_TYPE_EEXCHANGE:
      return exchangeBooster_CurCanBuy;
    default: {
      static const Row empty = EmptyRow();
      return empty;
    }
  }
}

bool BoosterController::CanBuyBooster(std::int32_t type) const {
  if (type != BOOSTER_TYPE_OFFLINE && type != BOOSTER_TYPE_SPEED && type != BOOSTER_TYPE_EEXCHANGE) return false;
  const Row& next = CurCanBuy(type);
  // The empty row is ruled out before its cost is looked at, since it stands for nothing on sale.
  if (IsEmpty(*next) || userDataManager == nullptr) return false;
  return userDataManager->GetCurPlaneNumByLevel(next->BoosterCostLevel) >= next->BoosterCostNum;
}

bool BoosterController::CanBuyBooster() {
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Returning here also avoids the lookup below, which throws when no tables are loaded.
  if (planes == nullptr) return false;
  for (std::int32_t type : {BOOSTER_TYPE_OFFLINE, BOOSTER_TYPE_SPEED, BOOSTER_TYPE_EEXCHANGE}) {
    const Row next = GetBooster(type, SavedLevel(type));
    if (!IsEmpty(*next) && planes->GetCurPlaneNumByLevel(next->BoosterCostLevel) >= next->BoosterCostNum) return true;
  }
  return false;
}

void BoosterController::BuyBooster(std::int32_t type) {
  if (!CanBuyBooster(type)) return;
  // This is a copy of the pointer, not a reference to the cache, so the notification and the
  // analytics below keep naming the row that was sold whatever happens to the cached one.
  const Row bought = CurCanBuy(type);
  // Payment comes before the level is raised, so a refusal leaves the saved level as it was.
  if (!userDataManager->ExpendPlaneByBooster(bought->BoosterCostLevel, bought->BoosterCostNum, true)) {
    UpdateCurCanBuyBooster();
    return;
  }
  // The level is saved before the notification goes out, so a listener that reads the saves, such
  // as the booster button's dot, already sees the following level. The cached rows of this object
  // still show the sold level until the refresh at the end.
  SetSavedLevel(type, SavedLevel(type) + 1);
  if (type == BOOSTER_TYPE_EEXCHANGE) {
    if (ExchangeStarManager* stars = InstanceManager::Instance().ExchangeStarManager()) stars->UpdateBoosterDiscount();
  }
  std::vector<std::any> param{bought};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_BUY_BOOSTER, param);
  EventLogger::LogEventByScene("exchange_booster", "action", std::to_string(bought->BoosterId) + "_times");
  QoBehaviorEventHelper::TrackExchangeBooster(bought->BoosterLevel, KindName(type));
  UpdateCurCanBuyBooster();
}

// A saved level of 3 means that level 2 is owned. A saved level of 1 looks for level 0, and
// without such a row the result is the empty row, which the factors below turn into 1.
BoosterController::Row BoosterController::OwnedRow(std::int32_t type) const {
  return Find(boosterInfoList, type, SavedLevel(type) - 1);
}

float BoosterController::BoosterQuarterSpeedMultiplier() const {
  const Row owned = OwnedRow(BOOSTER_TYPE_SPEED);
  if (IsEmpty(*owned)) return 1.0f;
  // A booster value of 1.0 gives 1.0 x 0.25 + 1 = 1.25, so only a quarter of the value goes into
  // flight speed.
  return Factor(owned->BoosterValue * 0.25 + 1.0);
}

float BoosterController::BoosterProfitOfSpeedMulti() const {
  const Row owned = OwnedRow(BOOSTER_TYPE_SPEED);
  if (IsEmpty(*owned)) return 1.0f;
  // This supplies the part of the gain that flight speed leaves out. For a value of 1.0 it is 2.0
  // / 1.25 = 1.6, and 1.25 x 1.6 = 2.0 equals BoosterTotalSpeedMuti, so the three formulas must be
  // changed together.
  return Factor((owned->BoosterValue + 1.0) / (owned->BoosterValue * 0.25 + 1.0));
}

float BoosterController::BoosterTotalSpeedMuti() const {
  const Row owned = OwnedRow(BOOSTER_TYPE_SPEED);
  if (IsEmpty(*owned)) return 1.0f;
  return Factor(owned->BoosterValue + 1.0);
}

// Uses the offline booster's row, not the speed booster's as the three factors above do; a value
// of 0.5 gives 1.5.
float BoosterController::BoosterProfitOfOfflineMulti() const {
  const Row owned = OwnedRow(BOOSTER_TYPE_OFFLINE);
  if (IsEmpty(*owned)) return 1.0f;
  return Factor(owned->BoosterValue + 1.0);
}
