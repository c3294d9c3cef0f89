/*
 * Decides whether the quest button and its red dot are visible, from the main board's plane level,
 * the game version and the claimable counts.
 */
#include "quests/MSTaskButton.h"

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "quests/MSTaskManager.h"
#include "ui/WidgetParts.h"

bool MSTaskButton::ButtonShown() const {
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() >= SHOW_LEVEL &&
         GameStateManager::Instance().UseNewQuestAndUpgradeVersion();
}

bool MSTaskButton::DotShown() const {
  const MSTaskManager& tasks = MSTaskManager::Instance();
  // Either list is enough, but the dot also needs the tasks unlocked.
  const bool claimable = tasks.DailyTasksOnRewardingCount() > 0 || tasks.AchieveTasksOnRewardingCount() > 0;
  return GameStateManager::Instance().IsNewMSTaskUnlocked() && claimable;
}
