/*
 * Shows how many event stars the player holds and opens the star window on a tap. Starting the
 * item finds the parts under its root, wires the tap and draws count and visibility once. After
 * that the notifications listed in AddNotify drive it: two redraw the visibility, two the count.
 * No count or state is cached here, so each redraw asks the managers again.
 */
#include "progression/StarBtn.h"

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/ui/Sprite.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/ExchangeStarManager.h"
#include "quests/TutorialDone.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

void StarBtn::OnItemStart() {
  engine::Transform& root = transform();
  _StarBG = widgets::Object(root, "_StarBG");
  _StarNum = widgets::Part<engine::Label>(root, "_StarNum");
  widgets::OnTap(_StarBG, *this, &StarBtn::OnClickStar);
  widgets::SceneAtlas(root, "_Star");
  UpdateCount();
  UpdateVisibility();
  // On a revolution event the star picture gets a fixed size of 80 by 80; elsewhere it keeps the
  // size of its layout.
  if (auto* star = widgets::Part<engine::Sprite>(root, "_Star").Get();
      star != nullptr && LevelManager::Instance().IsRevolutionEvent()) {
    star->SetSize({REVOLUTION_STAR_SIZE, REVOLUTION_STAR_SIZE});
  }
}

std::vector<std::uint32_t>& StarBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  // Nothing sends it today; the handler stays for the star feature's switch.
  notifyList.push_back(NotifyConst::CMD_STAR_OPENED_STATE_CHANGE);
  notifyList.push_back(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
  notifyList.push_back(NotifyConst::CMD_STAR_CHANGED);
  return notifyList;
}

void StarBtn::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
    case NotifyConst::CMD_STAR_OPENED_STATE_CHANGE:
      UpdateVisibility();
      break;
    case NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED:
    case NotifyConst::CMD_STAR_CHANGED:
      UpdateCount();
      break;
    default:
      break;
  }
}

// The new quest version hides the counter whatever the other conditions say. Without it, on the
// main board before the tutorial is done, level 9 still hides the counter and level 10 shows it.
void StarBtn::UpdateVisibility() {
  widgets::Show(_StarBG, !GameStateManager::Instance().UseNewQuestAndUpgradeVersion() &&
                             (UserDataManager::SceneMaxLevel() > MAIN_SCENE_LEVEL ||
                              !LevelManager::Instance().IsMainScene() || TutorialDone()));
}

// Without a label or an exchange manager the old text stays.
void StarBtn::UpdateCount() {
  ExchangeStarManager* stars = InstanceManager::Instance().ExchangeStarManager();
  if (engine::Label* label = _StarNum.Get(); label != nullptr && stars != nullptr) {
    label->SetText(stars->UserOwnedEventStarNum().ToString());
  }
}

void StarBtn::OnClickStar() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_StarView);
  // The diamond shop is closed, while the plane shop is only hidden.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondShopView);
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView)) GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
}
