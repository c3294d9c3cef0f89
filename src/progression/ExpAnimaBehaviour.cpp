#include "progression/ExpAnimaBehaviour.h"

#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {
Varkel::NotificationController& Bus() { return Varkel::NotificationController::Instance(); }
}  // namespace

void ExpAnimaBehaviour::StartExpAnim() {
  if (!listening) {
    Bus().RegisterNotify(NotifyConst::CMD_LEVEL_UP,
                         Varkel::NotificationDelegate::Bind(*this, &ExpAnimaBehaviour::OnLevelUp));
    listening = true;
  }
  levelUpArrived = false;
  StartRoutine(Fly());
}

engine::Routine ExpAnimaBehaviour::Fly() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kSettleSeconds};
  Bus().SendNotification(NotifyConst::CMD_EXP_CHANGED);
  if (levelUpArrived) {
    levelUpArrived = false;
    Bus().SendNotification(NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM);
  }
}

void ExpAnimaBehaviour::OnLevelUp(const Varkel::Notification& /*notification*/) { levelUpArrived = true; }

void ExpAnimaBehaviour::OnDestroy() {
  if (!listening) return;
  Bus().RemoveEventListener(NotifyConst::CMD_LEVEL_UP,
                            Varkel::NotificationDelegate::Bind(*this, &ExpAnimaBehaviour::OnLevelUp));
}
