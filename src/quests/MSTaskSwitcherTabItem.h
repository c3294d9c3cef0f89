#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The two tabs of the quest window, the daily tasks and the achievements:
// it shows the chosen page and reports every tab shown. A tap on the daily
// tab also posts CMD_SELETE_DAILY_BUTTON, so a window that opened on the
// achievements builds its daily page once.
//
// Parts by name below it: "_DailyBtn" ("_DailyBtnSprite",
// "_DailyChoosenLabel", "_DailyUnChoosenLabel"), "_AchieveBtn"
// ("_AchieveBtnSprite", "_AchieveChoosenLabel", "_AchieveUnChoosenLabel");
// the pages "_DailyViewItem" and "_AchieveViewItem" anywhere in the window.
class MSTaskSwitcherTabItem : public ItemViewBase {
 public:
  static constexpr const char* SWITCH_BTN_SELECTED_SPRITE = "Select_Btn";
  static constexpr const char* SWITCH_BTN_UN_SELECTED_SPRITE = "UnSelect_Btn";

  // The tab chosen at the window's opening; `window` is where the pages are.
  void UpdateSwithcerTabItem(bool isSelectedDailyView, engine::GameObject& window);
  void UpdateChoosenState();
  void OnClickDailyBtn();
  void OnClickAchieveBtn();

  bool IsDailyViewSelected() const { return isDailyViewSelected; }

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  void BindParts(engine::GameObject& window);

  engine::Ref<engine::GameObject> _DailyBtn;
  engine::Ref<engine::Sprite> _DailyBtnSprite;
  engine::Ref<engine::GameObject> _DailyChoosenLabel;
  engine::Ref<engine::GameObject> _DailyUnChoosenLabel;
  engine::Ref<engine::GameObject> _AchieveBtn;
  engine::Ref<engine::Sprite> _AchieveBtnSprite;
  engine::Ref<engine::GameObject> _AchieveChoosenLabel;
  engine::Ref<engine::GameObject> _AchieveUnChoosenLabel;
  engine::Ref<engine::GameObject> _DailyViewItem;
  engine::Ref<engine::GameObject> _AchieveViewItem;
  bool isDailyViewSelected = true;
  bool bound = false;
};
