/*
 * Runs a quest button of the main window: at start it finds its three parts by name, then sets
 * visibility and red dot from the subclass's rules. Afterwards notifications refresh the one or
 * the other, and a tap opens the quest window.
 */
#include "quests/QuestHudButton.h"

#include "board/GameStateManager.h"
#include "progression/UnlockedTipView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void QuestHudButton::OnItemStart() {
  engine::Transform& root = transform();
  // The parts are looked up first, since the updates and the tap binding below work on these
  // references.
  scale = widgets::Object(root, scaleName);
  buttonObject = widgets::Object(root, buttonName);
  dot = widgets::Object(root, dotName);
  UpdateVisibility();
  widgets::OnTap(buttonObject, *this, &QuestHudButton::ClickQuestBtn);
  UpdateQuestMsg();
}

void QuestHudButton::UpdateVisibility() { widgets::Show(buttonObject, ButtonShown()); }

void QuestHudButton::UpdateQuestMsg() { widgets::Show(dot, DotShown()); }

void QuestHudButton::ClickQuestBtn() {
  SoundManager::Instance().PlayButtonClip();
  OnClicked();
  // The window is chosen at the moment of the tap, by the version in use then.
  GameUIUtils::OnShowWindow(GameStateManager::Instance().UseNewQuestAndUpgradeVersion()
                                ? Varkel::WindowID::WindowID_MSTaskView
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
  // Closing the tip of another feature changes nothing here.
  if (widgets::ClosedTipType(notification) != UnlockedTipView::UNLOCK_QUESTS) return;
  UpdateVisibility();
  widgets::PopIn(scale);
}
