/*
 * Runs the window that offers a lapsed member a new subscription. Opening it records the kind of
 * scene and reports the page; tapping confirm only starts the purchase. The window reacts to the
 * outcome through a notification: once the VIP status has changed and the player is a VIP, it
 * gives way to the success window.
 */
#include "store/VIPCancelView.h"

#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/EntranceHelper.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

void VIPCancelView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  CommonDataManager& saved = CommonDataManager::Instance();
  const LevelManager& level = LevelManager::Instance();
  // Both flags are written on every opening, so a true left by an earlier showing in the other
  // kind of scene does not linger.
  saved.SetVipCancelShowedInMain(level.IsMainScene());
  saved.SetVipCancelShowedInEvent(level.IsEventScene());
  if (auto* texture = widgets::Part<engine::Sprite>(allObjects, "_TextureSpr").Get()) {
    ResourcePool::Instance().SetAtlas(*texture);
  }
  widgets::OnTap(GetObject("_ConfirmBtn"), *this, &VIPCancelView::OnClickVip);
  widgets::OnTap(GetObject("_CloseBtn"), *this, &VIPCancelView::CloseWindow);
  EntranceHelper::SubEntrance = SubEntrance::reactive;
  QoBehaviorEventHelper::TrackSubPageOpen();
}

std::vector<std::uint32_t>& VIPCancelView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_VIP_STATUS_CHANGE);
  notifyList.push_back(NotifyConst::CMD_STAR_POOL);
  return notifyList;
}

void VIPCancelView::HandleNoti(const Varkel::Notification& notification) {
  // The notification only says that the status changed, so IsVip() is asked as well; a change that
  // leaves the player without membership keeps this window open.
  if (notification.name == NotifyConst::CMD_VIP_STATUS_CHANGE && PurchaseDataManager::Instance().IsVip()) {
    SuccessGetVip();
  }
}

void VIPCancelView::SuccessGetVip() {
  GameUIUtils::OnCloseWindow(WindowID::WindowID_VIPCancelView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_VipSuccess);
}

void VIPCancelView::OnClickVip() {
  SoundManager::Instance().PlayButtonClip();
  // The window stays open here; SuccessGetVip closes it once the membership is reported.
  PurchaseDataManager::Instance().OnPurchaseClicked(PurchaseDataManager::Instance().VIPSubscriptionID());
  QoBehaviorEventHelper::TrackBuySub();
}

void VIPCancelView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_VIPCancelView);
}
