#include "quests/MSTaskButton.h"

#include "board/GameStateManager.h"
#include "progression/HudItemParts.h"
#include "quests/MSTaskManager.h"

bool MSTaskButton::ButtonShown() const { return hud::MainSceneMaxLevel() >= SHOW_LEVEL && hud::NewVersion(); }

bool MSTaskButton::DotShown() const {
  const MSTaskManager& tasks = MSTaskManager::Instance();
  const bool claimable = tasks.DailyTasksOnRewardingCount() > 0 || tasks.AchieveTasksOnRewardingCount() > 0;
  return GameStateManager::Instance().IsNewMSTaskUnlocked() && claimable;
}
