#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/PropModel.h"
#include "progression/PropCardState.h"
#include "progression/PropType.h"

// The card data of one board: the card table by kind and level, and the
// saved state of each kind. Level 0 of every kind is a built-in row worth
// nothing; the others come from the board's card table. The states are
// read from "prop_card_dic" when it is made; a board that never saved cards
// starts with the three kinds at level 0, saved at the first change.
class PropModelManager {
 public:
  using LevelRows = std::map<std::int32_t, std::shared_ptr<const PropModel>>;
  using PropsDic = std::map<PropType, LevelRows>;
  using StateDic = std::map<std::string, std::shared_ptr<PropCardState>>;

  explicit PropModelManager(CSVModelManager& tables);

  const PropsDic& PropModelsDic();
  StateDic& PropCardStateDic();

  // The kind's state (created at level 0 when the saves lack the kind).
  PropCardState& State(PropType type);
  // The row of the kind and level, or null.
  std::shared_ptr<const PropModel> Row(PropType type, std::int32_t level);

  // Count += number, then saves.
  void AddCards(PropType type, std::int32_t number);
  std::int32_t GetCardCount(PropType type);
  // The prices of an existing level (std::out_of_range otherwise).
  std::int32_t GetCardPrice(PropType type, std::int32_t level);
  std::int32_t GetMedalPrice(PropType type, std::int32_t level);
  // Sets the kind's level; does not save.
  void LevelUpCard(PropType type, std::int32_t level);
  // Writes the three kinds in the order TrackProfitUp, PlaneDiscount, OfflineTimeUp.
  void SaveCards();
  void ReadPropCardDic();
  void BuildPropsDic();

  // "TrackProfitUp", "PlaneDiscount", "OfflineTimeUp".
  static std::string TypeName(PropType type);

 private:
  const PropModel& ExistingRow(PropType type, std::int32_t level);

  CSVModelManager& tables;
  std::unique_ptr<PropsDic> propModelsDic;
  std::unique_ptr<StateDic> propCardStateDic;
};
