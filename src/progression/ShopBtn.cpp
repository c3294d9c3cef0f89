#include "progression/ShopBtn.h"

#include <memory>

#include "board/GameStateManager.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "progression/HudItemParts.h"
#include "progression/ShopWindowContextData.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

void ShopBtn::OnItemStart() {
  engine::Transform& root = transform();
  _ShopButton = hud::Object(root, "_ShopButton");
  _FreePlaneLogo = hud::Object(root, "_FreePlaneLogo");
  _NewPlaneLogo = hud::Object(root, "_NewPlaneLogo");
  freePlaneController.emplace();
  freePlaneController->UpdateFreePlane();
  lastUpdateTime = engine::Time::ScaledTime();
  started = true;
  hud::SceneAtlas(root, "_ShopButton");
  if (auto* label = hud::Part<engine::Label>(root, "_ShopLabel").Get()) FunctionColorUtil::SetMainBtnEffectColor(*label);
  hud::Show(_NewPlaneLogo,
            CommonDataManager::Instance().IsNewPlaneTipShow() && !hud::TutorialDone() && hud::IsMainScene());
  hud::Show(_FreePlaneLogo, GameStateManager::Instance().IsFreePlaneValid() && !hud::Shown(_NewPlaneLogo));
  hud::OnTap(_ShopButton, *this, &ShopBtn::OnClickShop);
  UpdateVisibility();
}

void ShopBtn::Update() {
  if (!started || !freePlaneController) return;
  const double now = engine::Time::ScaledTime();
  if (now - lastUpdateTime < UPDATE_FREE_PLANE_INTERVAL) return;
  lastUpdateTime = now;
  freePlaneController->UpdateFreePlane();
}

std::vector<std::uint32_t>& ShopBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ADD_PLANE);
  notifyList.push_back(NotifyConst::CMD_SHOW_BOTTOM_VIEW);
  notifyList.push_back(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  notifyList.push_back(NotifyConst::CMD_FREE_PLANE_STATE_CHANGE);
  return notifyList;
}

void ShopBtn::HandleNoti(const Varkel::Notification& notification) {
  CommonDataManager& common = CommonDataManager::Instance();
  const bool freePlane = GameStateManager::Instance().IsFreePlaneValid();
  switch (notification.name) {
    case NotifyConst::CMD_SHOW_BOTTOM_VIEW:
      UpdateVisibility();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
      if (!common.IsNewPlaneTipShow() && hud::SceneMaxLevel() == NEW_PLANE_TIP_LEVEL && !hud::TutorialDone() &&
          hud::IsMainScene()) {
        common.SetIsNewPlaneTipShow(true);
        hud::Show(_NewPlaneLogo, true);
        hud::Show(_FreePlaneLogo, false);
      }
      break;
    case NotifyConst::CMD_FREE_PLANE_STATE_CHANGE:
      hud::Show(_FreePlaneLogo, freePlane && !hud::Shown(_NewPlaneLogo));
      break;
    case NotifyConst::CMD_ADD_PLANE:
      // The shop clears the flag once the marked plane is bought.
      if (hud::Shown(_NewPlaneLogo) && !common.IsNewPlaneTipShow()) {
        hud::Show(_NewPlaneLogo, false);
        hud::Show(_FreePlaneLogo, freePlane);
      }
      break;
    default:
      break;
  }
}

void ShopBtn::UpdateVisibility() {
  hud::Show(_ShopButton,
            CommonDataManager::Instance().ShowBottomView() || GameStateManager::Instance().UnlockMainBottomContent());
}

void ShopBtn::OnClickShop() {
  SoundManager::Instance().PlayButtonClip();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UPDATE_SHOP_ITEM);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Plane));
  if (hud::IsMainScene()) {
    if (CommonDataManager::Instance().VersionCode() != engine::Application::Version()) {
      EventLogger::LogEventByScene("updateuser_open_shop", "action", "times");
    }
    GuideManager_S& guide = GuideManager_S::Instance();
    guide.CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickShowShopView_1), false, false);
    guide.CheckGuideStepsEnd(static_cast<int>(_GuideID::ShopBtnClick_1), false, false);
  }
  EventLogger::LogEventByScene("open_plane_shop", "action", "show");
}
