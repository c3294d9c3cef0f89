/*
 * Works out what a user level pays by comparing two neighbouring rows of the user-level table,
 * then pays it through the money, position and currency managers. Both constructors fill the
 * reward model, and AddLevelUpReward pays from that stored model without reading the table again.
 * No record of a payment is kept here, so the caller must call AddLevelUpReward once per level.
 */
#include "progression/LevelUpController.h"

#include <string>

#include "board/CurrencyManager.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/CounterHold.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

// The threshold is one rather than zero. The payout here and the coin item and shower of the
// level-up window use this same test, so they agree.
bool LevelUpRewardModel::HasCoins() const {
  BigNumber one(1.0, 0);
  BigNumber coins = rewardCoins;
  return coins.IsBiggerThan(one);
}

LevelUpController::LevelUpController(CSVModelManager& tables, int level) : userLevel(level) {
  InitLevelUpRewardModel(tables);
}

LevelUpController::LevelUpController() : userLevel(NativeDataManager::Instance().UserLevel()) {
  if (CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) InitLevelUpRewardModel(*tables);
}

void LevelUpController::InitLevelUpRewardModel(CSVModelManager& tables) {
  const auto& rows = tables.UserLevelDataList();
  LevelUpRewardModel model;
  const std::size_t count = rows.size();
  // Level 5 compares rows[4] with rows[3]. Level 1 has no row before it and a level above the row
  // count has no row at all, so both leave the default model, which brings nothing.
  if (userLevel >= 2 && static_cast<std::size_t>(userLevel) <= count) {
    const auto& reached = *rows[static_cast<std::size_t>(userLevel - 1)];
    const auto& before = *rows[static_cast<std::size_t>(userLevel - 2)];
    model.rewardParking = reached.MaxPlaneNum - before.MaxPlaneNum > 0;
    model.rewardTrack = reached.MaxPlaneInPlay - before.MaxPlaneInPlay > 0;
    model.rewardCoins = reached.LevelUpReward;
    model.rewardDiamond = reached.RewardDiamondNum;
  }
  *levelUpRewardModel = model;
}

void LevelUpController::AddLevelUpReward() {
  const LevelUpRewardModel& model = *levelUpRewardModel;
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  InstanceManager& managers = InstanceManager::Instance();
  // The counters show these when the level-up window's showers bring them.
  if (model.HasCoins()) {
    if (MoneyManager* money = managers.MoneyDataManager()) {
      // The hold is placed before the money is added, so the amount is already held back when the
      // balance changes.
      CounterHold::HoldCoins(model.rewardCoins);
      money->AddUserMoney(model.rewardCoins, true);
    }
  }
  if (model.rewardParking) {
    bus.SendNotification(NotifyConst::CMD_AIRPORT_NUM_CHANGED);
    if (PositionManager* positions = managers.PositionManager()) positions->LevelUp(1);
  }
  if (model.rewardTrack) bus.SendNotification(NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED);
  if (model.rewardDiamond > 0) {
    CounterHold::HoldDiamonds(model.rewardDiamond);
    CurrencyManager::Instance().AddUserDiamond("LevelUp#" + std::to_string(userLevel), model.rewardDiamond,
                                               "level_up");
  }
  // Runs even when the level brought no coins. The flush stays last so that it covers what the
  // steps above wrote.
  if (MoneyManager* money = managers.MoneyDataManager()) money->SavePendingMoney();
  engine::Prefs::Flush();
}
