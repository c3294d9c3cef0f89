/*
 * Fills a compensation mail by its type: a fixed amount of diamonds, or coins looked up in the
 * star table.
 */
#include "social/CompensationMailModel.h"

#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"

CompensationMailModel::CompensationMailModel(CompensationType type) : Type(type) {
  if (type == CompensationType::Diamond) {
    MailContent = DiamondStr;
    DiamondNum = DIAMOND_NUM;
    return;
  }
  MailContent = MoneyStr;
  // Without the tables or a matching row, Coinsnum keeps its default.
  if (auto coins = CoinsForStars(NativeDataManager::Instance().UserOwnedStar())) Coinsnum = *coins;
}

std::optional<BigNumber> CompensationMailModel::CoinsForStars(std::int32_t stars) {
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return std::nullopt;
  for (const auto& row : tables->StarList()) {
    // Both bounds are inclusive, so of two rows that share a bound the earlier one wins.
    if (row && row->FloorStarNum <= stars && stars <= row->UpperStarNum) return BigNumber().SetNumber(row->MoneyNum, row->MoneyUnit);
  }
  return std::nullopt;
}
