#include "social/GameEventHelper.h"

#include "foundation/save/CommonDataManager.h"

bool GameEventHelper::IsShouldEnterEvent(RankType type) const {
  if (type != RankType::Timed) return false;
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() > kTimedEventEntryLevel;
}
