#include "quests/QuestHudButton.h"

#include "progression/HudItemParts.h"
#include "progression/UnlockedTipView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void QuestHudButton::OnItemStart() {
  engine::Transform& root = transform();
  scale = hud::Object(root, scaleName);
  buttonObject = hud::Object(root, buttonName);
  dot = hud::Object(root, dotName);
  UpdateVisibility();
  hud::OnTap(buttonObject, *this, &QuestHudButton::ClickQuestBtn);
  UpdateQuestMsg();
}

void QuestHudButton::UpdateVisibility() { hud::Show(buttonObject, ButtonShown()); }

void QuestHudButton::UpdateQuestMsg() { hud::Show(dot, DotShown()); }

void QuestHudButton::ClickQuestBtn() {
  SoundManager::Instance().PlayButtonClip();
  OnClicked();
  GameUIUtils::OnShowWindow(hud::NewVersion() ? Varkel::WindowID::WindowID_MSTaskView
                                              : Varkel::WindowID::WindowID_QuestView);
}

std::vector<std::uint32_t>& QuestHudButton::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  notifyList.push_back(NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG);
  return notifyList;
}

void QuestHudButton::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG) {
    UpdateQuestMsg();
    return;
  }
  if (hud::ClosedTipType(notification) != UnlockedTipView::UNLOCK_QUESTS) return;
  UpdateVisibility();
  hud::PopIn(scale);
}
