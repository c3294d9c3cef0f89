/*
 * Sums frame time from the moment an animator state is entered and sends a notification when the
 * sum reaches the state's length; each entry starts the sum at zero.
 */
#include "board/PlaneMergeAnimaBehaviour.h"

#include "engine/time/Time.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

void PlaneMergeAnimaBehaviour::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/) {
  runningTime = 0.0f;
}

void PlaneMergeAnimaBehaviour::OnStateUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
  runningTime += engine::Time::DeltaTime();
  if (runningTime >= state.length) {
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_MERGE_PLANE_ANIMATION_END);
  }
}
