#include "progression/RightButtonContent.h"

#include <any>
#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "progression/EntranceHelper.h"
#include "progression/HudItemParts.h"
#include "progression/UnlockedTipView.h"
#include "social/GameEventHelper.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"

using Varkel::WindowID;

void RightButtonContent::OnItemStart() {
  engine::Transform& root = transform();
  _RightTable = hud::Part<engine::LayoutGroup>(root, "_RightTable");
  _SpinObj = hud::Object(root, "_SpinObj");
  _BoostsObj = hud::Object(root, "_BoostsObj");
  _MemberBtn = hud::Object(root, "_MemberBtn");
  _RankObj = hud::Object(root, "_RankObj");
  _RankLockObj = hud::Object(root, "_RankLockObj");
  for (const char* name : {"_SpinBtn", "_BoostsBtn", "_MemberBtn", "_RankLockBtn"}) hud::SceneAtlas(root, name);

  hud::OnTap(hud::Object(root, "_SpinBtn"), *this, &RightButtonContent::OnClickSpin);
  hud::OnTap(hud::Object(root, "_BoostsBtn"), *this, &RightButtonContent::OnClickBoosts);
  hud::OnTap(_MemberBtn, *this, &RightButtonContent::OnClickMember);
  hud::OnTap(hud::Object(root, "_RankLockBtn"), *this, &RightButtonContent::OnClickRankLock);

  const int level = hud::MainSceneMaxLevel();
  hud::Show(_MemberBtn, GameStateManager::Instance().isSubOpen);
  hud::Show(_SpinObj, level > SPIN_LEVEL);
  hud::Show(_BoostsObj, level > BOOSTS_LEVEL);
  hud::Show(_RankObj, level >= GameEventHelper::Instance().LevelUnlockMainRank());
  UpdateRankIcon();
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
      hud::Show(_MemberBtn, GameStateManager::Instance().isSubOpen);
      Relayout();
      break;
    case NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE:
      UpdateRankIcon();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW: {
      const std::string type = hud::ClosedTipType(notification);
      engine::Ref<engine::GameObject> picked;
      if (type == UnlockedTipView::UNLOCK_SPIN) {
        picked = _SpinObj;
      } else if (type == UnlockedTipView::UNLOCK_RANK) {
        UpdateRankIcon();
        picked = _RankObj;
      } else if (type == UnlockedTipView::UNLOCK_BOOSTS) {
        picked = _BoostsObj;
      }
      if (picked.Get() == nullptr) break;
      picked->SetActive(true);
      Relayout();
      hud::PopIn(picked);
      break;
    }
    default:
      break;
  }
}

void RightButtonContent::UpdateRankIcon() {
  const int level = hud::SceneMaxLevel();
  const bool locked = level < GameEventHelper::Instance().LevelUnlockMainRank() && level >= RANK_LOCK_MIN_LEVEL &&
                      !hud::TutorialDone() && hud::IsMainScene();
  hud::Show(_RankLockObj, locked);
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
  EntranceHelper::SubEntrance = SubEntrance::icon;
  GameUIUtils::OnShowWindow(WindowID::WindowID_MemberShipView, std::make_shared<VIPLogModel>(VIPLogController::LOGIN_FROM_ICON));
}

void RightButtonContent::OnClickRankLock() {
  SoundManager::Instance().PlayButtonClip();
  hud::Toast(ToastConst::UNLOCK_RANK_LEVEL_TIP);
}
