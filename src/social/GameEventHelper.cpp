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

void GameEventHelper::SetGameEventConfig(::GameEventConfig config) {
  PermanentEventId = config.permanent_rank ? std::optional<std::string>(config.permanent_rank->event_id) : std::nullopt;
  gameEventConfig = std::move(config);
}
