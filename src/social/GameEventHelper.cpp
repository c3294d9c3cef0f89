#include "social/GameEventHelper.h"

#include "foundation/save/CommonDataManager.h"

int GameEventHelper::LevelUnlockMainRank() {
  if (!levelUnlockMainRank) levelUnlockMainRank = CommonDataManager::Instance().PermanentEventShowLevel();
  return *levelUnlockMainRank;
}

bool GameEventHelper::IsShouldEnterEvent(RankType type) const {
  if (type != RankType::Timed) return false;
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() > kTimedEventEntryLevel;
}
