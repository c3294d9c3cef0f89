#pragma once

#include "engine/core/GameObject.h"
#include "ui/SwitcherTabItem.h"

// The two tabs of the quest window, the daily tasks and the achievements:
// it shows the chosen page and reports every tab shown. A tap on the daily
// tab also posts CMD_SELETE_DAILY_BUTTON, so a window that opened on the
// achievements builds its daily page once.
//
// Parts by name below it: "_DailyBtn" ("_DailyBtnSprite",
// "_DailyChoosenLabel", "_DailyUnChoosenLabel"), "_AchieveBtn"
// ("_AchieveBtnSprite", "_AchieveChoosenLabel", "_AchieveUnChoosenLabel");
// the pages "_DailyViewItem" and "_AchieveViewItem" anywhere in the window.
class MSTaskSwitcherTabItem : public SwitcherTabItem {
 public:
  MSTaskSwitcherTabItem();

  // The tab chosen at the window's opening; `window` is where the pages are.
  void UpdateSwithcerTabItem(bool isSelectedDailyView, engine::GameObject& window);

  bool IsDailyViewSelected() const { return IsFirstTabSelected(); }

 protected:
  void OnTabShown(bool daily) override;
  void OnTabTapped(bool daily) override;
};
