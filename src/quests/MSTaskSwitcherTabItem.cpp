#include "quests/MSTaskSwitcherTabItem.h"

#include "board/GameStateManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

MSTaskSwitcherTabItem::MSTaskSwitcherTabItem()
    : SwitcherTabItem({"_DailyBtn", "_DailyBtnSprite", "_DailyChoosenLabel", "_DailyUnChoosenLabel", "_DailyViewItem"},
                      {"_AchieveBtn", "_AchieveBtnSprite", "_AchieveChoosenLabel", "_AchieveUnChoosenLabel",
                       "_AchieveViewItem"}) {}

void MSTaskSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedDailyView, engine::GameObject& window) {
  GameStateManager::Instance().isUnSelectedDailyTaskView = !isSelectedDailyView;
  OpenOn(isSelectedDailyView, window);
}

void MSTaskSwitcherTabItem::OnTabShown(bool daily) {
  if (daily) {
    QoBehaviorEventHelper::TrackOpenNewDailyQuest();
  } else {
    QoBehaviorEventHelper::TrackOpenNewAchieveQuest();
  }
}

void MSTaskSwitcherTabItem::OnTabTapped(bool daily) {
  if (daily) Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SELETE_DAILY_BUTTON);
}
