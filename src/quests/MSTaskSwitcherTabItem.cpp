#include "quests/MSTaskSwitcherTabItem.h"

#include "board/GameStateManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/HudItemParts.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

void MSTaskSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedDailyView, engine::GameObject& window) {
  GameStateManager::Instance().isUnSelectedDailyTaskView = !isSelectedDailyView;
  isDailyViewSelected = isSelectedDailyView;
  BindParts(window);
  UpdateChoosenState();
}

void MSTaskSwitcherTabItem::BindParts(engine::GameObject& window) {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  engine::Transform& pages = window.transform();
  _DailyBtn = hud::Object(root, "_DailyBtn");
  _DailyBtnSprite = hud::Part<engine::Sprite>(root, "_DailyBtnSprite");
  _DailyChoosenLabel = hud::Object(root, "_DailyChoosenLabel");
  _DailyUnChoosenLabel = hud::Object(root, "_DailyUnChoosenLabel");
  _AchieveBtn = hud::Object(root, "_AchieveBtn");
  _AchieveBtnSprite = hud::Part<engine::Sprite>(root, "_AchieveBtnSprite");
  _AchieveChoosenLabel = hud::Object(root, "_AchieveChoosenLabel");
  _AchieveUnChoosenLabel = hud::Object(root, "_AchieveUnChoosenLabel");
  _DailyViewItem = hud::Object(pages, "_DailyViewItem");
  _AchieveViewItem = hud::Object(pages, "_AchieveViewItem");
  hud::OnTap(_DailyBtn, *this, &MSTaskSwitcherTabItem::OnClickDailyBtn);
  hud::OnTap(_AchieveBtn, *this, &MSTaskSwitcherTabItem::OnClickAchieveBtn);
}

void MSTaskSwitcherTabItem::UpdateChoosenState() {
  const bool daily = isDailyViewSelected;
  hud::Show(_DailyChoosenLabel, daily);
  hud::Show(_AchieveUnChoosenLabel, daily);
  hud::Show(_DailyViewItem, daily);
  hud::Show(_DailyUnChoosenLabel, !daily);
  hud::Show(_AchieveChoosenLabel, !daily);
  hud::Show(_AchieveViewItem, !daily);
  if (engine::Sprite* sprite = _DailyBtnSprite.Get()) {
    sprite->SetSpriteName(daily ? SWITCH_BTN_SELECTED_SPRITE : SWITCH_BTN_UN_SELECTED_SPRITE);
  }
  if (engine::Sprite* sprite = _AchieveBtnSprite.Get()) {
    sprite->SetSpriteName(daily ? SWITCH_BTN_UN_SELECTED_SPRITE : SWITCH_BTN_SELECTED_SPRITE);
  }
  if (daily) {
    QoBehaviorEventHelper::TrackOpenNewDailyQuest();
  } else {
    QoBehaviorEventHelper::TrackOpenNewAchieveQuest();
  }
}

void MSTaskSwitcherTabItem::OnClickDailyBtn() {
  isDailyViewSelected = true;
  UpdateChoosenState();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SELETE_DAILY_BUTTON);
}

void MSTaskSwitcherTabItem::OnClickAchieveBtn() {
  isDailyViewSelected = false;
  UpdateChoosenState();
}
