/*
 * Fills the medal counter on start and afterwards follows two notifications: one reads the count
 * again, the other decides anew whether the button shows. A tap leads out to the supplies window.
 * The parts have to be looked up before either update runs, since both write through those
 * references.
 */
#include "quests/MedalBtn.h"

#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void MedalBtn::OnItemStart() {
  engine::Transform& root = transform();
  _MedalBG = widgets::Object(root, "_MedalBG");
  _MedalNum = widgets::Part<engine::Label>(root, "_MedalNum");
  _Medal = widgets::Part<engine::Sprite>(root, "_Medal");
  widgets::OnTap(_MedalBG, *this, &MedalBtn::OnClickMedal);
  if (engine::Sprite* medal = _Medal.Get()) ResourcePool::Instance().SetAtlas(*medal);
  UpdateMedalNum();
  UpdateMedalContent();
  if (engine::Sprite* medal = _Medal.Get(); medal != nullptr && LevelManager::Instance().IsRevolutionEvent()) {
    medal->SetWidth(REVOLUTION_MEDAL_SIZE);
    medal->SetHeight(REVOLUTION_MEDAL_SIZE);
  }
}

std::vector<std::uint32_t>& MedalBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  notifyList.push_back(NotifyConst::CMD_ADD_MEDAL);
  return notifyList;
}

void MedalBtn::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_ADD_MEDAL) UpdateMedalNum();
  if (notification.name == NotifyConst::CMD_CLOSE_UNLOCK_VIEW) UpdateMedalContent();
}

void MedalBtn::UpdateMedalNum() {
  // With no prop manager the label reads 0 instead of keeping an older number.
  const PropManager* cards = InstanceManager::Instance().PropManager();
  if (engine::Label* label = _MedalNum.Get()) label->SetText(std::to_string(cards != nullptr ? cards->GetCurrentMedalCount() : 0));
}

void MedalBtn::UpdateMedalContent() {
  // One of the three conditions is enough, but only together with the new quest version: a board
  // at level 8 in the old version still hides the button.
  const bool reached = UserDataManager::SceneMaxLevel() >= SHOW_PLANE_LEVEL ||
                       LevelManager::Instance().IsEventScene() || GuideManager_S::Instance().HadShowGuideView();
  widgets::Show(_MedalBG, GameStateManager::Instance().UseNewQuestAndUpgradeVersion() && reached);
}

void MedalBtn::OnClickMedal() {
  using Varkel::WindowID;
  SoundManager::Instance().PlayButtonClip();
  // The entrance is set before the window is requested, so it already holds while the window
  // opens.
  EntranceHelper::AirdropEntrance = AirdropEntrance::material;
  GameUIUtils::OnShowWindow(WindowID::WindowID_SuppliesView, std::make_shared<SuppliesViewModel>(false, "add"));
  // The diamond shop is closed for good while the plane shop is only hidden, both after the
  // supplies window has been requested.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondShopView);
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView)) GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
}
