#include "progression/BoosterContent.h"

#include <any>
#include <string>

#include "progression/BoosterController.h"
#include "progression/HudItemParts.h"
#include "progression/UnlockedTipView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void BoosterContent::OnItemStart() {
  engine::Transform& root = transform();
  _BoosterScale = hud::Object(root, "_BoosterScale");
  _BoosterBtn = hud::Object(root, "_BoosterBtn");
  _BoosterNewMsg = hud::Object(root, "_BoosterNewMsg");
  hud::SceneAtlas(root, "_BoosterBtn");
  UpdateVisibility();
  hud::OnTap(_BoosterBtn, *this, &BoosterContent::OnClickBooster);
  UpdateDot();
}

std::vector<std::uint32_t>& BoosterContent::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ADD_PLANE);
  notifyList.push_back(NotifyConst::CMD_MERGE_PLANE);
  notifyList.push_back(NotifyConst::CMD_REMOVE_PLANE);
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW);
  notifyList.push_back(NotifyConst::CMD_BUY_BOOSTER);
  return notifyList;
}

void BoosterContent::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW) {
    if (hud::ClosedTipType(notification) != UnlockedTipView::UNLOCK_BOOSTER) return;
    UpdateVisibility();
    hud::PopIn(_BoosterScale);
    return;
  }
  UpdateDot();
}

void BoosterContent::UpdateVisibility() {
  hud::Show(_BoosterBtn, hud::IsMainScene() && hud::MainSceneMaxLevel() > BOOSTER_LEVEL && !hud::NewVersion());
}

void BoosterContent::UpdateDot() { hud::Show(_BoosterNewMsg, BoosterController::CanBuyBooster()); }

void BoosterContent::OnClickBooster() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_BoosterView);
}
