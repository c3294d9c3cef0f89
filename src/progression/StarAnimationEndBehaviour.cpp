/*
 * On state entry, broadcasts CMD_STAR_POOL with the animator's game object as sole parameter;
 * receivers must unpack it as engine::Ref<engine::GameObject>, the type stored in the std::any.
 */
#include "progression/StarAnimationEndBehaviour.h"

#include <any>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

void StarAnimationEndBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  std::vector<std::any> param{engine::Ref<engine::GameObject>(&animator.gameObject())};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_STAR_POOL, param);
}
