#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tables/BoosterModel.h"
#include "foundation/tables/CSVModelManager.h"

class UserDataManager;

// The permanent boosters of the board on screen: the offline booster (offline
// earnings), the speed booster (flight speed and lap income) and the exchange
// booster (a lower coin price of event stars), each bought level by level
// with planes of the board. It keeps the rule: which level of each type is on
// sale next, what it costs, what the owned level is worth. The saved next
// levels are its only state, so it is built afresh wherever a factor or a
// purchase is needed; its rows are a snapshot of construction time and of
// its own purchases.
class BoosterController {
 public:
  static constexpr std::int32_t BOOSTER_TYPE_OFFLINE = 1;
  static constexpr std::int32_t BOOSTER_TYPE_SPEED = 2;
  static constexpr std::int32_t BOOSTER_TYPE_EEXCHANGE = 3;

  using Row = std::shared_ptr<const BoosterModel>;

  // Over the board on screen: its booster table and its plane inventory.
  BoosterController();
  // The inventory may be absent (while the board is being built): nothing is
  // buyable then.
  BoosterController(CSVModelManager& tables, UserDataManager* userDataManager);

  // The last row of the board's table of that type and level; the empty row
  // (BoosterId 0, level 0, value 0) when none matches.
  static Row GetBooster(std::int32_t type, std::int32_t level);
  // The last row of the first run of consecutive rows of the type (the empty
  // row when the type has none).
  Row GetBoosterMax(std::int32_t type) const;
  // Reads the next-to-buy row of each type from the saved levels.
  void UpdateCurCanBuyBooster();

  // The rows on sale next; empty rows once every level is bought.
  const Row& OfflineBooster_CurCanBuy() const { return offlineBooster_CurCanBuy; }
  const Row& SpeedBooster_CurCanBuy() const { return speedBooster_CurCanBuy; }
  const Row& ExchangeBooster_CurCanBuy() const { return exchangeBooster_CurCanBuy; }
  const Row& CurCanBuy(std::int32_t type) const;

  // Whether the next level of the type is on sale and the board owns enough
  // planes of its cost level, parked or flying; false for any other type.
  bool CanBuyBooster(std::int32_t type) const;
  // Whether any type can be bought now, read afresh from the saves and the
  // board on screen (the booster button's mark).
  static bool CanBuyBooster();
  // Pays the planes of the next level of the type and raises its saved level;
  // announces it (CMD_BUY_BOOSTER with the row) and logs it. Nothing happens
  // when it cannot be bought; a refused payment only refreshes the rows.
  void BuyBooster(std::int32_t type);

  // The factors of the owned levels, each exactly 1 without an owned level.
  // Flight speed: speed value x 0.25 + 1.
  float BoosterQuarterSpeedMultiplier() const;
  // One lap's coins: (speed value + 1) / (speed value x 0.25 + 1), so the
  // income per second grows by the whole value.
  float BoosterProfitOfSpeedMulti() const;
  // Income per second and offline earnings: speed value + 1.
  float BoosterTotalSpeedMuti() const;
  // Offline earnings: offline value + 1.
  float BoosterProfitOfOfflineMulti() const;

  // The saved next level of a type (1 when nothing is owned); 0 for any other type.
  static std::int32_t SavedLevel(std::int32_t type);
  // "offline_earning", "speed_multiple", "exchange_rate" (analytics).
  static std::string KindName(std::int32_t type);

 private:
  static Row Find(const CSVModelManager::RowList<BoosterModel>& rows, std::int32_t type, std::int32_t level);
  static Row EmptyRow();
  Row OwnedRow(std::int32_t type) const;
  static void SetSavedLevel(std::int32_t type, std::int32_t level);

  CSVModelManager::RowList<BoosterModel> boosterInfoList;
  Row offlineBooster_CurCanBuy;
  Row speedBooster_CurCanBuy;
  Row exchangeBooster_CurCanBuy;
  UserDataManager* userDataManager = nullptr;
};
