/*
 * Animates the older trash can from bus messages. AddNotify subscribes to the ids that HandleNoti
 * switches on, so the two lists must stay in step. A drag and its release run the same circle
 * tween in opposite directions, paired through isDragPlane, while a removal plays its burst
 * whether or not a drag came before.
 */
#include "board/OldTrashAnimCtr.h"

#include "board/BoardObjects.h"
#include "board/TrashTweens.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "ui/NotifyConst.h"

namespace {

engine::Vec2 Same(float s) { return {s, s}; }

}  // namespace

void OldTrashAnimCtr::OnItemStart() {
  engine::GameObject& self = gameObject();
  _TrashObj = BoardObjects::Child(self, "TrashObj");
  _TrashCircleObj = BoardObjects::Child(self, "TrashCircle");
  engine::GameObject* particles = BoardObjects::Child(self, "TrashPar");
  _Trashpar = particles ? particles->GetComponent<engine::ParticleSystem>() : nullptr;
  _CircleTrashpar = BoardObjects::Child(self, "CircleTrashPar");
  // The circle particles stay hidden until a drag shows them.
  if (engine::GameObject* circleParticles = _CircleTrashpar.Get()) circleParticles->SetActive(false);
}

std::vector<std::uint32_t>& OldTrashAnimCtr::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ONDRAG_PLANE);
  notifyList.push_back(NotifyConst::CMD_ON_RELEASE_PLANE);
  notifyList.push_back(NotifyConst::CMD_REMOVE_PLANE);
  return notifyList;
}

void OldTrashAnimCtr::HandleNoti(const Varkel::Notification& notification) {
  engine::GameObject* circle = _TrashCircleObj.Get();
  switch (notification.name) {
    case NotifyConst::CMD_ONDRAG_PLANE:
      isDragPlane = true;
      if (engine::GameObject* circleParticles = _CircleTrashpar.Get()) circleParticles->SetActive(true);
      if (circle) {
        // A shrink still running from a quick release would go on writing the scale, so it is
        // stopped and the start value set before the new tween begins.
        TrashTweens::StopScale(*circle);
        circle->transform().SetLocalScale(Same(1.0f));
        TrashTweens::Scale(*circle, Same(1.0f), Same(TRASH_CIRCLE_SCALE_TO), SCALE_DURATION, "Bomb");
      }
      break;
    case NotifyConst::CMD_ON_RELEASE_PLANE:
      // A release without a drag is ignored, or the resting circle would jump to 1.2 and shrink.
      if (!isDragPlane) break;
      isDragPlane = false;
      if (engine::GameObject* circleParticles = _CircleTrashpar.Get()) circleParticles->SetActive(false);
      if (circle) {
        TrashTweens::StopScale(*circle);
        circle->transform().SetLocalScale(Same(TRASH_CIRCLE_SCALE_TO));
        TrashTweens::Scale(*circle, Same(TRASH_CIRCLE_SCALE_TO), Same(1.0f), SCALE_DURATION, "Bomb");
      }
      break;
    case NotifyConst::CMD_REMOVE_PLANE:
      TrashTweens::PlayRemovalBurst(*this, _Trashpar, PARTICLE_SECONDS);
      break;
    default:
      break;
  }
}
