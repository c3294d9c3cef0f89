/*
 * Runs the shop button with its two logos, and drives the free-plane controller at a fixed
 * interval. The logos exclude each other: the new-plane logo has priority, and the free-plane logo
 * shows only while the other is hidden. Whether a new plane is marked is kept in
 * CommonDataManager, so the logo can be restored when the button starts again. HandleNoti moves
 * the logos between these states, and OnClickShop opens the shop on its plane page.
 */
#include "progression/ShopBtn.h"

#include <memory>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "quests/TutorialDone.h"
#include "progression/ShopWindowContextData.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void ShopBtn::OnItemStart() {
  engine::Transform& root = transform();
  _ShopButton = widgets::Object(root, "_ShopButton");
  _FreePlaneLogo = widgets::Object(root, "_FreePlaneLogo");
  _NewPlaneLogo = widgets::Object(root, "_NewPlaneLogo");
  freePlaneController.emplace();
  // The first check runs at once, before the logos are set below; the time noted after it makes
  // Update wait a full interval for the next.
  freePlaneController->UpdateFreePlane();
  lastUpdateTime = engine::Time::ScaledTime();
  started = true;
  widgets::SceneAtlas(root, "_ShopButton");
  if (auto* label = widgets::Part<engine::Label>(root, "_ShopLabel").Get())
    FunctionColorUtil::SetMainBtnEffectColor(*label);
  // Has to be set before the free-plane logo, whose condition reads whether this one is shown.
  widgets::Show(_NewPlaneLogo, CommonDataManager::Instance().IsNewPlaneTipShow() && !TutorialDone() &&
                                   LevelManager::Instance().IsMainScene());
  widgets::Show(_FreePlaneLogo, GameStateManager::Instance().IsFreePlaneValid() && !widgets::Shown(_NewPlaneLogo));
  widgets::OnTap(_ShopButton, *this, &ShopBtn::OnClickShop);
  UpdateVisibility();
}

void ShopBtn::Update() {
  // Frames that come before OnItemStart has made the controller are skipped.
  if (!started || !freePlaneController) return;
  const double now = engine::Time::ScaledTime();
  if (now - lastUpdateTime < UPDATE_FREE_PLANE_INTERVAL) return;
  // Counts from the frame that did the check, not from the planned moment: after a late frame the
  // next check is a full interval away, and missed ones are not made up for.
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
  // Read once for the cases below that set the free-plane logo.
  const bool freePlane = GameStateManager::Instance().IsFreePlaneValid();
  switch (notification.name) {
    case NotifyConst::CMD_SHOW_BOTTOM_VIEW:
      UpdateVisibility();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
      // The mark is set when the highest level equals the tip level exactly, not above it, and
      // when no mark is set yet.
      if (!common.IsNewPlaneTipShow() && UserDataManager::SceneMaxLevel() == NEW_PLANE_TIP_LEVEL && !TutorialDone() &&
          LevelManager::Instance().IsMainScene()) {
        // The flag is stored as well as shown, because OnItemStart reads it and the purchase case
        // below waits for it to be cleared.
        common.SetIsNewPlaneTipShow(true);
        widgets::Show(_NewPlaneLogo, true);
        widgets::Show(_FreePlaneLogo, false);
      }
      break;
    case NotifyConst::CMD_FREE_PLANE_STATE_CHANGE:
      // A free plane that becomes available under the new-plane logo stays unseen for now; the
      // purchase case below brings it up.
      widgets::Show(_FreePlaneLogo, freePlane && !widgets::Shown(_NewPlaneLogo));
      break;
    case NotifyConst::CMD_ADD_PLANE:
      // The shop clears the flag once the marked plane is bought.
      if (widgets::Shown(_NewPlaneLogo) && !common.IsNewPlaneTipShow()) {
        widgets::Show(_NewPlaneLogo, false);
        // With the new-plane logo gone, the free-plane logo takes its place if a free plane is
        // available at this moment.
        widgets::Show(_FreePlaneLogo, freePlane);
      }
      break;
    default:
      break;
  }
}

void ShopBtn::UpdateVisibility() {
  // Either condition is enough. It is evaluated at start and again on CMD_SHOW_BOTTOM_VIEW.
  widgets::Show(_ShopButton, CommonDataManager::Instance().ShowBottomView() ||
                                 GameStateManager::Instance().UnlockMainBottomContent());
}

void ShopBtn::OnClickShop() {
  SoundManager::Instance().PlayButtonClip();
  // Sent before the window is opened, so the request to update the shop items precedes it.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UPDATE_SHOP_ITEM);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Plane));
  if (LevelManager::Instance().IsMainScene()) {
    // Logs the opening separately when the stored version code differs from that of the running
    // application.
    if (CommonDataManager::Instance().VersionCode() != engine::Application::Version()) {
      EventLogger::LogEventByScene("updateuser_open_shop", "action", "times");
    }
    GuideManager_S& guide = GuideManager_S::Instance();
    // Opening the shop ends both guide steps that wait for this tap; on other boards the guide is
    // left alone.
    guide.CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickShowShopView_1), false, false);
    guide.CheckGuideStepsEnd(static_cast<int>(_GuideID::ShopBtnClick_1), false, false);
  }
  EventLogger::LogEventByScene("open_plane_shop", "action", "show");
}
