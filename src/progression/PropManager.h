#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/PropModel.h"
#include "progression/CardStatus.h"
#include "progression/CardSubStatus.h"
#include "progression/PropCardState.h"
#include "progression/PropModelManager.h"
#include "progression/PropType.h"
#include "quests/MedalManager.h"

// The prop cards of one board, the newer permanent upgrades: the track-profit
// card (plane income), the plane-discount card (plane prices) and the offline
// card (hours added to the offline limit). Cards of a kind are collected from
// rewards; a level-up spends cards of the kind and medals, exactly the prices
// of the level reached. It owns the card data and the board's medal ledger.
// One per board, in the board's container, made before the plane inventory,
// which takes the card values at start and follows every level-up.
class PropManager {
 public:
  using PropCardLevelUpHandler = void(PropType type);

  explicit PropManager(CSVModelManager& tables);

  // Adds a signed number of cards (positive numbers count for the daily
  // task); saves, then announces CMD_ADD_PROP_CARD with the kind.
  void AddCard(PropType type, std::int32_t number);
  // Adds a signed number of medals to the ledger; announces CMD_ADD_MEDAL.
  void AddMedals(std::int32_t number);

  std::int32_t GetCurrentMaxCardLevel(PropType type);
  std::int32_t GetCurrentMaxCardLevel(std::int32_t type) { return GetCurrentMaxCardLevel(static_cast<PropType>(type)); }
  // The row of that level, or null.
  std::shared_ptr<const PropModel> GetCardModelByTypeAndLevel(PropType type, std::int32_t level);
  // The row of the current level (the built-in level-0 row, worth 0, at first).
  std::shared_ptr<const PropModel> GetCurrentCardModelByType(PropType type);
  PropCardState& GetCardStateByType(PropType type);
  std::int32_t GetCardNum(PropType type);
  std::int32_t GetCurrentMedalCount() const;

  // Rows exist for `level` and the level below, and the cards and medals held
  // cover the prices of `level`.
  bool IsCanMergePropCard(PropType type, std::int32_t level);
  bool IsCanLevelUpPropCard(PropType type);
  // The offline, plane-discount or track-profit card can be levelled up.
  bool IsCanLevelUpPropCard();
  bool IsCardEnough(PropType type);
  // False at the top level.
  bool IsMedalEnough(PropType type);
  bool IsMaxCardLevel(PropType type);
  bool AllCardsIsMaxCardLevel();

  // Levels the kind up by one when it can, and reports it to the tasks and analytics.
  void LevelUpPropCard(PropType type);
  // Pays the prices of `level`, sets and saves it, raises propCardLevelUpEvent
  // and announces CMD_LEVEL_UP_PROP_CARD; a refused merge only logs.
  void MergePropCard(PropType type, std::int32_t level);

  CardSubStatus GetCardStatus(PropType type);
  // The reused summary, refilled on every read.
  const CardStatus& CurCardStatus();

  // Raises propCardLevelUpEvent.
  void ProppropCardLevelUpEvent(PropType type) { propCardLevelUpEvent.Invoke(type); }

  // Raised after every level-up, with the kind.
  engine::Delegate<PropCardLevelUpHandler> propCardLevelUpEvent;

 private:
  PropModelManager modelManager;
  MedalManager medalManager;
  CardStatus curCardStatus;
};
