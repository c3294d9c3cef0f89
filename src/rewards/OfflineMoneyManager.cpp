#include "rewards/OfflineMoneyManager.h"

#include <string>

#include "board/GameStateManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "social/EventManager.h"

void OfflineMoneyManager::SaveUserLeaveTime() {
  NativeDataManager::Instance().SetUserLeaveGameTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

void OfflineMoneyManager::OnApplicationPause(bool paused) {
  if (paused) SaveUserLeaveTime();
}

void OfflineMoneyManager::OnApplicationQuit() { SaveUserLeaveTime(); }

void OfflineMoneyManager::OnDestroy() {
  if (LevelManager::Instance().IsEventScene() && !EventManager::Instance().IsRankOngoing(RankType::Timed)) return;
  SaveUserLeaveTime();
}
