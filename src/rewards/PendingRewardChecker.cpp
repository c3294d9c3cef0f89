/*
 * Listens for loaded scene data while enabled and answers each notification with one ledger call,
 * followed by a toast if that call paid something.
 */
#include "rewards/PendingRewardChecker.h"

#include <memory>

#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"
#include "ui/ToastModel.h"

void PendingRewardChecker::OnEnable() {
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_ON_SCENE_DATA_LOADED,
      Varkel::NotificationDelegate::Bind(*this, &PendingRewardChecker::OnSceneDataLoaded));
}

void PendingRewardChecker::OnDisable() {
  Varkel::NotificationController::Instance().RemoveEventListener(
      NotifyConst::CMD_ON_SCENE_DATA_LOADED,
      Varkel::NotificationDelegate::Bind(*this, &PendingRewardChecker::OnSceneDataLoaded));
}

void PendingRewardChecker::OnSceneDataLoaded(const Varkel::Notification& /*notification*/) {
  // The ledger skips records written by this process, so a scene switch does not pay them here.
  // Several paid records still give a single toast.
  if (PendingRewardLedger::Instance().PayLeftBehind() == 0) return;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(REWARD_ADDED_TOAST));
}
