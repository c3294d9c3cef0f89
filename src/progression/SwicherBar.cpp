/*
 * Switches the plane shop between its two tabs and draws them. UpdateSwicherBar is the shop's
 * entry: it finds the parts, decides the lock, settles the current tab and stores the callback,
 * then draws. A tap changes the tab and goes through the same UpdateBarState, so labels, sprites,
 * callback and analytics follow one path. Nothing is drawn or reported before that first call.
 */
#include "progression/SwicherBar.h"

#include <utility>

#include "board/UserDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/TutorialDone.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/WidgetParts.h"

void SwicherBar::FindParts() {
  // The search runs once; later calls keep the references found then.
  if (partsFound) return;
  partsFound = true;
  engine::Transform& root = transform();
  _EquipLockLabel = widgets::Object(root, "_EquipLockLabel");
  _EquipChoosenLabel = widgets::Object(root, "_EquipChoosenLabel");
  _EquipUnchoosenLabel = widgets::Object(root, "_EquipUnchoosenLabel");
  _PlaneUnchoosenLabel = widgets::Object(root, "_PlaneUnchoosenLabel");
  _PlaneChoosenLabel = widgets::Object(root, "_PlaneChoosenLabel");
  _PlaneBarBtn = widgets::Part<engine::Sprite>(root, "_PlaneBarBtn");
  _EquipBarBtn = widgets::Part<engine::Sprite>(root, "_EquipBarBtn");
}

void SwicherBar::UpdateSwicherBar(CurrentChoosenBar currentChoosen, SwitcherUpdate::OnSwitchBarUpdate onUpdate) {
  FindParts();
  // The lock is decided only here, so a level gained while the bar is open counts from the shop's
  // next call.
  isEquipmentUnlock =
      UserDataManager::SceneMaxLevel() > EQUIPMENT_LEVEL || TutorialDone() || !LevelManager::Instance().IsMainScene();
  if (currentChoosen != CurrentChoosenBar::None) {
    currentChoosenBar = currentChoosen;
  } else if (currentChoosenBar == CurrentChoosenBar::None) {
    currentChoosenBar = CurrentChoosenBar::Plane;
  }
  // An empty callback does not clear the stored one.
  if (onUpdate) onSwitcherUpdate = std::move(onUpdate);
  engine::Transform& root = transform();
  widgets::OnTap(widgets::Object(root, "_PlaneBarBtn"), *this, &SwicherBar::OnClickPlaneBar);
  widgets::OnTap(widgets::Object(root, "_EquipBarBtn"), *this, &SwicherBar::OnClickEquipBar);
  UpdateBarState();
}

void SwicherBar::UpdateBarState() {
  const bool plane = currentChoosenBar == CurrentChoosenBar::Plane;
  const bool equipment = currentChoosenBar == CurrentChoosenBar::Equipment;
  // Exactly one of the three equipment labels shows: the lock while locked, otherwise chosen or
  // unchosen.
  widgets::Show(_EquipLockLabel, !isEquipmentUnlock);
  widgets::Show(_EquipChoosenLabel, isEquipmentUnlock && equipment);
  widgets::Show(_EquipUnchoosenLabel, isEquipmentUnlock && !equipment);
  widgets::Show(_PlaneUnchoosenLabel, !plane);
  widgets::Show(_PlaneChoosenLabel, plane);
  if (engine::Sprite* tab = _PlaneBarBtn.Get()) tab->SetSpriteName(plane ? SELECT_BTN_SPRITE : UNSELECT_BTN_SPRITE);
  if (engine::Sprite* tab = _EquipBarBtn.Get()) {
    // The lock is tested first, and UNLOCK_BTN_SPRITE is the picture of the locked tab.
    tab->SetSpriteName(!isEquipmentUnlock ? UNLOCK_BTN_SPRITE : equipment ? SELECT_BTN_SPRITE : UNSELECT_BTN_SPRITE);
  }
  // The shop sets the callback with its first call; a draw before would be a fault of the shop.
  if (onSwitcherUpdate) onSwitcherUpdate(currentChoosenBar);
  QoBehaviorEventHelper::TrackPlaneShopOpen(equipment ? "open_equipment_shop" : "open_plane_shop");
}

void SwicherBar::OnClickPlaneBar() {
  // A tap on the tab already chosen ends here, so it makes no sound and is not reported again.
  if (currentChoosenBar == CurrentChoosenBar::Plane) return;
  SoundManager::Instance().PlayButtonClip();
  currentChoosenBar = CurrentChoosenBar::Plane;
  UpdateBarState();
}

void SwicherBar::OnClickEquipBar() {
  if (currentChoosenBar == CurrentChoosenBar::Equipment) return;
  SoundManager::Instance().PlayButtonClip();
  // The click sound has already played, so a locked tap is heard too. It leaves the current tab as
  // it was and does not end the guide step, which ends only when the tab really opens.
  if (!isEquipmentUnlock) {
    widgets::Toast(ToastConst::UNLOCK_EQUIP_LEVEL_TIP);
    return;
  }
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickEquipView_1), false, false);
  currentChoosenBar = CurrentChoosenBar::Equipment;
  UpdateBarState();
}
