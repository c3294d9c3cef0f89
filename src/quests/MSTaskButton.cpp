#include "quests/MSTaskButton.h"

#include "board/GameStateManager.h"
#include "progression/HudItemParts.h"
#include "progression/UnlockedTipView.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void MSTaskButton::OnItemStart() {
  engine::Transform& root = transform();
  _TaskBtnScale = hud::Object(root, "_TaskBtnScale");
  _TaskBtn = hud::Object(root, "_TaskBtn");
  _TaskMsg = hud::Object(root, "_TaskMsg");
  UpdateVisibility();
  hud::OnTap(_TaskBtn, *this, &MSTaskButton::ClickQuestBtn);
  UpdateQuestMsg();
}

void MSTaskButton::UpdateVisibility() {
  hud::Show(_TaskBtn, hud::MainSceneMaxLevel() >= SHOW_LEVEL && hud::NewVersion());
}

void MSTaskButton::UpdateQuestMsg() {
  const MSTaskManager& tasks = MSTaskManager::Instance();
  const bool claimable = tasks.DailyTasksOnRewardingCount() > 0 || tasks.AchieveTasksOnRewardingCount() > 0;
  hud::Show(_TaskMsg, GameStateManager::Instance().IsNewMSTaskUnlocked() && claimable);
}

void MSTaskButton::ClickQuestBtn() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(hud::NewVersion() ? Varkel::WindowID::WindowID_MSTaskView
                                              : Varkel::WindowID::WindowID_QuestView);
}

std::vector<std::uint32_t>& MSTaskButton::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  notifyList.push_back(NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG);
  return notifyList;
}

void MSTaskButton::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG) {
    UpdateQuestMsg();
    return;
  }
  if (hud::ClosedTipType(notification) != UnlockedTipView::UNLOCK_QUESTS) return;
  UpdateVisibility();
  hud::PopIn(_TaskBtnScale);
}
