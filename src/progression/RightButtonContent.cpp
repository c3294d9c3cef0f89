/*
 * Decides which buttons of the column are visible and opens their windows. OnItemStart finds the
 * widgets, wires the taps and sets the first visibility from the player's level; after that,
 * HandleNoti reacts to three notifications. A closed feature tip reveals the button it names, a
 * membership change toggles that button, and the speed-up guide rechecks the leaderboard lock.
 * Visibility is changed first and Relayout called after it, so the column is arranged for the
 * buttons now shown.
 */
#include "progression/RightButtonContent.h"

#include <any>
#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/EntranceHelper.h"
#include "quests/TutorialDone.h"
#include "progression/UnlockedTipView.h"
#include "social/GameEventHelper.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

void RightButtonContent::OnItemStart() {
  engine::Transform& root = transform();
  _RightTable = widgets::Part<engine::LayoutGroup>(root, "_RightTable");
  _SpinObj = widgets::Object(root, "_SpinObj");
  _BoostsObj = widgets::Object(root, "_BoostsObj");
  _MemberBtn = widgets::Object(root, "_MemberBtn");
  _RankObj = widgets::Object(root, "_RankObj");
  _RankLockObj = widgets::Object(root, "_RankLockObj");
  for (const char* name : {"_SpinBtn", "_BoostsBtn", "_MemberBtn", "_RankLockBtn"}) widgets::SceneAtlas(root, name);

  widgets::OnTap(widgets::Object(root, "_SpinBtn"), *this, &RightButtonContent::OnClickSpin);
  widgets::OnTap(widgets::Object(root, "_BoostsBtn"), *this, &RightButtonContent::OnClickBoosts);
  widgets::OnTap(_MemberBtn, *this, &RightButtonContent::OnClickMember);
  widgets::OnTap(widgets::Object(root, "_RankLockBtn"), *this, &RightButtonContent::OnClickRankLock);

  const int level = CommonDataManager::Instance().MaxPlaneLevelInMainScene();
  widgets::Show(_MemberBtn, GameStateManager::Instance().isSubOpen);
  // The two constants are the last levels without the button: at level 8 the wheel is hidden, at 9
  // it shows. The leaderboard level below is the first one with its button, hence the other
  // comparison.
  widgets::Show(_SpinObj, level > SPIN_LEVEL);
  widgets::Show(_BoostsObj, level > BOOSTS_LEVEL);
  widgets::Show(_RankObj, level >= GameEventHelper::Instance().LevelUnlockMainRank());
  UpdateRankIcon();
  // Needed although UpdateRankIcon may have laid the column out already, because it does so only
  // while the lock shows.
  Relayout();
}

std::vector<std::uint32_t>& RightButtonContent::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  notifyList.push_back(NotifyConst::CMD_VIP_STATUS_CHANGE);
  notifyList.push_back(NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE);
  return notifyList;
}

void RightButtonContent::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_VIP_STATUS_CHANGE:
      // The remote switch is read again here; the notification itself carries nothing that this
      // case uses.
      widgets::Show(_MemberBtn, GameStateManager::Instance().isSubOpen);
      Relayout();
      break;
    case NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE:
      UpdateRankIcon();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW: {
      const std::string type = widgets::ClosedTipType(notification);
      engine::Ref<engine::GameObject> picked;
      if (type == UnlockedTipView::UNLOCK_SPIN) {
        picked = _SpinObj;
      } else if (type == UnlockedTipView::UNLOCK_RANK) {
        // Rechecks the lock first, so that it can give way to the button it stood for; the
        // Relayout below then covers both changes.
        UpdateRankIcon();
        picked = _RankObj;
      } else if (type == UnlockedTipView::UNLOCK_BOOSTS) {
        picked = _BoostsObj;
      }
      // A tip for a feature outside this column leaves the reference empty, and nothing changes.
      if (picked.Get() == nullptr) break;
      // The button is made active and given its place before the pop-in starts on it.
      picked->SetActive(true);
      Relayout();
      widgets::PopIn(picked);
      break;
    }
    default:
      break;
  }
}

void RightButtonContent::UpdateRankIcon() {
  const int level = UserDataManager::SceneMaxLevel();
  // The lock shows from level 3 up to the level before the leaderboard opens, on the main board,
  // while TutorialDone is false. If the leaderboard opened at level 6, that would be levels 3, 4
  // and 5.
  const bool locked = level < GameEventHelper::Instance().LevelUnlockMainRank() && level >= RANK_LOCK_MIN_LEVEL &&
                      !TutorialDone() && LevelManager::Instance().IsMainScene();
  widgets::Show(_RankLockObj, locked);
  if (locked) Relayout();
}

void RightButtonContent::Relayout() {
  if (engine::LayoutGroup* column = _RightTable.Get()) column->Reposition();
}

void RightButtonContent::OnClickSpin() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_SpinView);
}

void RightButtonContent::OnClickBoosts() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_BoostsView);
}

void RightButtonContent::OnClickMember() {
  SoundManager::Instance().PlayButtonClip();
  // The entrance is noted before the window opens, so it is already set when the window starts.
  EntranceHelper::SubEntrance = SubEntrance::icon;
  GameUIUtils::OnShowWindow(WindowID::WindowID_MemberShipView, std::make_shared<VIPLogModel>(VIPLogController::LOGIN_FROM_ICON));
}

// The lock opens no window; a tap just shows the toast about the level needed.
void RightButtonContent::OnClickRankLock() {
  SoundManager::Instance().PlayButtonClip();
  widgets::Toast(ToastConst::UNLOCK_RANK_LEVEL_TIP);
}
