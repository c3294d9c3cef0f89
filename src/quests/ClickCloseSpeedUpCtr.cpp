/*
 * Pays the diamonds of the speed-up lesson when its closing step ends. GuideEnd chooses one of two
 * routes: a notification to the cut scene if that window is showing, otherwise the reward window
 * opened directly. Presses are not taken here, and starting the step just lets one frame pass.
 */
#include "quests/ClickCloseSpeedUpCtr.h"

#include <memory>

#include "board/AddDiamondReason.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

bool ClickCloseSpeedUpCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/,
                                        const std::vector<std::any>& /*objs*/) {
  return false;
}

engine::Routine ClickCloseSpeedUpCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  co_await engine::NextFrame{};
}

engine::Routine ClickCloseSpeedUpCtr::GuideEnd(engine::GameObject& /*sender*/, int /*guideID*/) {
  if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_CutScenesView)) {
    // CutScenesView stores this count and opens the reward window itself when its show time is
    // over, so opening one here as well would show the reward twice.
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_GOT_DIAMOND_FROM_GUIDE,
                                                                 {GUIDE_DIAMOND_COUNT});
  } else {
    auto reward = std::make_shared<RewardDiamondModel>("GuideSpeedUp", GUIDE_DIAMOND_COUNT, AddDiamondReason::guide);
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ObtainTipViw,
                              std::make_shared<ObtainModel>(ObtainConst::OBTAIN_DIAMOND, reward));
  }
  co_await engine::NextFrame{};
}
