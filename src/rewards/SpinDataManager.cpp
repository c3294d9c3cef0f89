#include "rewards/SpinDataManager.h"

#include "board/GameStateManager.h"

std::int64_t SpinDataManager::RemainCooldownTime() const {
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  const std::int64_t day = now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay;
  return (day + 1) * kSecondsPerDay - now;
}
