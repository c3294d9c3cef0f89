/*
 * Switches the quest window between its daily and achievement pages. Both the opening call and the
 * taps set isDailyViewSelected and then run UpdateChoosenState, which redraws tabs and pages from
 * that one flag. The opening call must come first, since it finds the parts and connects the taps.
 */
#include "quests/MSTaskSwitcherTabItem.h"

#include "board/GameStateManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"

// Leaves a note in GameStateManager when the window opens on the achievements; MSTaskView reads
// and clears it on the first daily tap. Parts have to be bound before the state is drawn.
void MSTaskSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedDailyView, engine::GameObject& window) {
  GameStateManager::Instance().isUnSelectedDailyTaskView = !isSelectedDailyView;
  isDailyViewSelected = isSelectedDailyView;
  BindParts(window);
  UpdateChoosenState();
}

// Runs once, so a later call with another window keeps the pages found first. Tab parts are
// searched below this object, pages below the window.
void MSTaskSwitcherTabItem::BindParts(engine::GameObject& window) {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  engine::Transform& pages = window.transform();
  _DailyBtn = widgets::Object(root, "_DailyBtn");
  _DailyBtnSprite = widgets::Part<engine::Sprite>(root, "_DailyBtnSprite");
  _DailyChoosenLabel = widgets::Object(root, "_DailyChoosenLabel");
  _DailyUnChoosenLabel = widgets::Object(root, "_DailyUnChoosenLabel");
  _AchieveBtn = widgets::Object(root, "_AchieveBtn");
  _AchieveBtnSprite = widgets::Part<engine::Sprite>(root, "_AchieveBtnSprite");
  _AchieveChoosenLabel = widgets::Object(root, "_AchieveChoosenLabel");
  _AchieveUnChoosenLabel = widgets::Object(root, "_AchieveUnChoosenLabel");
  _DailyViewItem = widgets::Object(pages, "_DailyViewItem");
  _AchieveViewItem = widgets::Object(pages, "_AchieveViewItem");
  widgets::OnTap(_DailyBtn, *this, &MSTaskSwitcherTabItem::OnClickDailyBtn);
  widgets::OnTap(_AchieveBtn, *this, &MSTaskSwitcherTabItem::OnClickAchieveBtn);
}

// Each tab has a label for either state, so one flag shows three objects and hides the other
// three. The tracking at the end runs on every call, so tapping the tab already shown reports it
// again.
void MSTaskSwitcherTabItem::UpdateChoosenState() {
  const bool daily = isDailyViewSelected;
  widgets::Show(_DailyChoosenLabel, daily);
  widgets::Show(_AchieveUnChoosenLabel, daily);
  widgets::Show(_DailyViewItem, daily);
  widgets::Show(_DailyUnChoosenLabel, !daily);
  widgets::Show(_AchieveChoosenLabel, !daily);
  widgets::Show(_AchieveViewItem, !daily);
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
  // Sent after the switch, so the daily page is already active when the window is told and lines
  // are built on a visible page.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SELETE_DAILY_BUTTON);
}

// Posts nothing, because MSTaskView builds the achievement page at opening whichever tab is
// chosen.
void MSTaskSwitcherTabItem::OnClickAchieveBtn() {
  isDailyViewSelected = false;
  UpdateChoosenState();
}
