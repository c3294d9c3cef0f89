#include "store/PurchaseDataManager.h"

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

PurchaseDataManager::PurchaseDataManager() : announcedVip(CommonDataManager::Instance().IsVip()) {}

bool PurchaseDataManager::IsVip() const { return CommonDataManager::Instance().IsVip(); }

void PurchaseDataManager::UpdateSubscribeView() {
  const bool vip = IsVip();
  if (vip == announcedVip) return;
  announcedVip = vip;
  auto& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_VIP_STATUS_CHANGE);
  bus.SendNotification(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED);
}

void PurchaseDataManager::ParseVipConfig(const std::string& text) {
  const auto json = engine::JsonText::TryParse(text);
  if (!json) {
    engine::Log::Warning("The remote VIP bonus is not JSON; the VIP bonus values stay");
    return;
  }
  if (json->is_object() && json->contains(VIP)) remoteVipBlock = engine::JsonText::Write((*json)[VIP]);
}

bool PurchaseDataManager::NOAds() const { return CommonDataManager::Instance().NOAds(); }
