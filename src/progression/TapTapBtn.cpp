/*
 * Draws the speed-up button of the main screen in one of two states: running, with the time left,
 * or idle, with the speed sprite. Starting the item sets the state from MakeUpTimeManager;
 * afterwards notifications for start, stop and time changes keep it current. The two state methods
 * also switch the background sound, so picture and sound change together. A tap only ends a guide
 * step and opens the speed-up window; it does not start the speed-up itself.
 */
#include "progression/TapTapBtn.h"

#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void TapTapBtn::OnItemStart() {
  engine::Transform& root = transform();
  _AdButton = widgets::Object(root, "_AdButton");
  _AdTimeLabel = widgets::Part<engine::Label>(root, "_AdTimeLabel");
  _SpeedUpLabel = widgets::Part<engine::Label>(root, "_SpeedUpLabel");
  _SpeedSprite = widgets::Object(root, "_SpeedSprite");
  widgets::SceneAtlas(root, "_AdButton");
  widgets::SceneAtlas(root, "_SpeedSprite");
  for (engine::Label* label : {_AdTimeLabel.Get(), _SpeedUpLabel.Get()}) {
    if (label != nullptr) FunctionColorUtil::SetMainBtnEffectColor(*label);
  }
  widgets::OnTap(_AdButton, *this, &TapTapBtn::OnClickSpeedUp);
  UpdateVisibility();
  MakeUpTimeManager* speedUp = InstanceManager::Instance().MakeUpTimeManager();
  // A speed-up may already be running when the button is created, and its start notification would
  // then have been missed, so the state is asked for here. The time is written before the label is
  // shown, so no old text appears.
  if (speedUp != nullptr && speedUp->IsSpeedUp()) {
    UpdateTime();
    ShowRunning();
  } else {
    // A missing manager counts as not running.
    HideRunning();
  }
}

std::vector<std::uint32_t>& TapTapBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_SHOW_BOTTOM_VIEW);
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_TIME_CHANGED);
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_START);
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_STOP);
  return notifyList;
}

void TapTapBtn::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_SHOW_BOTTOM_VIEW:
      UpdateVisibility();
      break;
    case NotifyConst::CMD_SPEED_UP_TIME_CHANGED:
      UpdateTime();
      break;
    case NotifyConst::CMD_SPEED_UP_START:
      ShowRunning();
      break;
    case NotifyConst::CMD_SPEED_UP_STOP:
      HideRunning();
      break;
    default:
      break;
  }
}

// Either condition is enough to show the button; both are read anew at each CMD_SHOW_BOTTOM_VIEW.
void TapTapBtn::UpdateVisibility() {
  widgets::Show(_AdButton, CommonDataManager::Instance().ShowBottomView() ||
                               GameStateManager::Instance().UnlockMainBottomContent());
}

void TapTapBtn::UpdateTime() {
  MakeUpTimeManager* speedUp = InstanceManager::Instance().MakeUpTimeManager();
  // Without a label or manager the last text stays. This writes the text only; whether the label
  // is visible is decided by ShowRunning and HideRunning.
  if (engine::Label* label = _AdTimeLabel.Get(); label != nullptr && speedUp != nullptr) {
    label->SetText(TimeFormatUtil::GetMinutes2SecondStr(static_cast<double>(speedUp->SpeedUpModel().LeftTime())));
  }
}

// The time label and the speed sprite take turns: this shows the first and hides the second, and
// HideRunning does the reverse. A change to one method needs its counterpart in the other.
void TapTapBtn::ShowRunning() {
  if (engine::Label* label = _AdTimeLabel.Get()) label->gameObject().SetActive(true);
  widgets::Show(_SpeedSprite, false);
  SoundManager::Instance().BgSpeedUP();
}

void TapTapBtn::HideRunning() {
  widgets::Show(_SpeedSprite, true);
  if (engine::Label* label = _AdTimeLabel.Get()) label->gameObject().SetActive(false);
  SoundManager::Instance().BgSlowDown();
}

void TapTapBtn::OnClickSpeedUp() {
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickSpeedUp_1), false, false);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SpeedUpView);
}
