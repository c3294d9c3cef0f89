#include "rewards/OfflineMoneyManager.h"

#include <string>

#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "social/EventManager.h"
#include "ui/LocalNotificationHelper.h"

void OfflineMoneyManager::SaveUserLeaveTime() {
  NativeDataManager::Instance().SetUserLeaveGameTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
  // Coins held back by the ledger's throttle are not lost with the process.
  if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  LocalNotificationHelper::Instance().UpdateOfflinePush();
}

void OfflineMoneyManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveUserLeaveTime();
  } else if (GameStateManager::Instance().IsInAd) {
    StartRoutine(ClearAdMarkNextFrame());
  }
}

engine::Routine OfflineMoneyManager::ClearAdMarkNextFrame() {
  co_await engine::NextFrame{};
  GameStateManager::Instance().IsInAd = false;
}

void OfflineMoneyManager::OnApplicationQuit() { SaveUserLeaveTime(); }

void OfflineMoneyManager::OnDestroy() {
  if (LevelManager::Instance().IsEventScene() && !EventManager::Instance().IsRankOngoing(RankType::Timed)) return;
  SaveUserLeaveTime();
}
