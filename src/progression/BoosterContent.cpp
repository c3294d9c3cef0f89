/*
 * Shows the booster button and its dot according to the state of the game. Visibility is worked
 * out at start and again when the booster tip closes, while the other subscribed notifications
 * refresh only the dot. Both answers are asked for anew each time, and this class keeps nothing
 * but its widget references.
 */
#include "progression/BoosterContent.h"

#include <any>
#include <string>

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/BoosterController.h"
#include "progression/UnlockedTipView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void BoosterContent::OnItemStart() {
  engine::Transform& root = transform();
  _BoosterScale = widgets::Object(root, "_BoosterScale");
  _BoosterBtn = widgets::Object(root, "_BoosterBtn");
  _BoosterNewMsg = widgets::Object(root, "_BoosterNewMsg");
  widgets::SceneAtlas(root, "_BoosterBtn");
  UpdateVisibility();
  widgets::OnTap(_BoosterBtn, *this, &BoosterContent::OnClickBooster);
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
    // The closed tip may be of another type; then nothing changes, not even the dot.
    if (widgets::ClosedTipType(notification) != UnlockedTipView::UNLOCK_BOOSTER) return;
    // Visibility is settled before the animation starts, because the closing tip is the moment at
    // which the button may first appear.
    UpdateVisibility();
    widgets::PopIn(_BoosterScale);
    return;
  }
  UpdateDot();
}

void BoosterContent::UpdateVisibility() {
  // All three conditions must hold. The level test is strict: a best plane of level 15 keeps the
  // button hidden, and level 16 lets it show.
  widgets::Show(_BoosterBtn, LevelManager::Instance().IsMainScene() &&
                                 CommonDataManager::Instance().MaxPlaneLevelInMainScene() > BOOSTER_LEVEL &&
                                 !GameStateManager::Instance().UseNewQuestAndUpgradeVersion());
}

void BoosterContent::UpdateDot() { widgets::Show(_BoosterNewMsg, BoosterController::CanBuyBooster()); }

void BoosterContent::OnClickBooster() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_BoosterView);
}
