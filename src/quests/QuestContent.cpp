/*
 * Supplies the show, red-dot and click rules that QuestHudButton asks for, here for the older
 * quest button.
 */
#include "quests/QuestContent.h"

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "quests/TaskManager.h"
#include "ui/WidgetParts.h"

bool QuestContent::ButtonShown() const {
  // The limit is inclusive: a best main-board plane level of 7 hides the button, 8 shows it.
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() >= SHOW_LEVEL &&
         !GameStateManager::Instance().UseNewQuestAndUpgradeVersion();
}

bool QuestContent::DotShown() const {
  return GameStateManager::Instance().IsQuestsUnlocked() && TaskManager::Instance().UnreadDailyQuestsMessageCount() > 0;
}

void QuestContent::OnClicked() { EventLogger::LogEventByScene("click_achievement_from", "action", "icon"); }
