#include "quests/QuestContent.h"

#include "board/GameStateManager.h"
#include "online/EventLogger.h"
#include "progression/HudItemParts.h"
#include "quests/TaskManager.h"

bool QuestContent::ButtonShown() const { return hud::MainSceneMaxLevel() >= SHOW_LEVEL && !hud::NewVersion(); }

bool QuestContent::DotShown() const {
  return GameStateManager::Instance().IsQuestsUnlocked() && TaskManager::Instance().UnreadDailyQuestsMessageCount() > 0;
}

void QuestContent::OnClicked() { EventLogger::LogEventByScene("click_achievement_from", "action", "icon"); }
