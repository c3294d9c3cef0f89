/*
 * Shows a trash can while a plane is dragged and animates it as the pointer enters or leaves its
 * area. A drag notification raises the can and sets isDragPlane, which lets Update track the
 * pointer and start the enter or leave animation on each crossing. A release ends the tracking and
 * either closes the cap and then shrinks the can, or shrinks it at once. The timed routine at the
 * end deactivates the can and clears isInRange for the next drag.
 */
#include "board/TrashAnimCtr.h"

#include "board/BoardObjects.h"
#include "board/TrashTweens.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kBomb = "Bomb";
constexpr const char* kBomb2 = "Bomb2";
constexpr const char* kLine = "Line";

engine::Vec2 Same(float s) { return {s, s}; }

}  // namespace

// Y grows upwards here, so the top-left corner has the larger y. The edges are outside: with
// corners (0, 100) and (100, 0), the point (50, 50) is in and (0, 50) is not.
bool TrashAnimCtr::InRange(engine::Vec2 topLeft, engine::Vec2 bottomRight, engine::Vec2 pointer) {
  return topLeft.x < pointer.x && pointer.x < bottomRight.x && bottomRight.y < pointer.y && pointer.y < topLeft.y;
}

void TrashAnimCtr::Bind() {
  engine::GameObject& self = gameObject();
  _TrashObj = BoardObjects::Child(self, "TrashObj");
  _TrashCircleObj = BoardObjects::Child(self, "TrashCircle");
  _TrashAllObj = BoardObjects::Child(self, "TrashAll");
  _TrashCapObj = BoardObjects::Child(self, "TrashCap");
  engine::GameObject* particles = BoardObjects::Child(self, "TrashPar");
  _Trashpar = particles ? particles->GetComponent<engine::ParticleSystem>() : nullptr;
  _TrashRange = BoardObjects::Child(self, "TrashRange");
}

void TrashAnimCtr::OnItemStart() {
  Bind();
  if (engine::GameObject* can = _TrashObj.Get()) can->SetActive(false);
}

std::vector<std::uint32_t>& TrashAnimCtr::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ONDRAG_PLANE);
  notifyList.push_back(NotifyConst::CMD_ON_RELEASE_PLANE);
  notifyList.push_back(NotifyConst::CMD_REMOVE_PLANE);
  return notifyList;
}

void TrashAnimCtr::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_ONDRAG_PLANE:
      isDragPlane = true;
      OnDragePlane();
      break;
    case NotifyConst::CMD_ON_RELEASE_PLANE:
      // A release without a drag before it is ignored, so a repeated one cannot start the hiding
      // twice.
      if (!isDragPlane) break;
      isDragPlane = false;
      if (isInRange) {
        CloseCap(true);
      } else {
        CircleHideAnim();
      }
      break;
    case NotifyConst::CMD_REMOVE_PLANE:
      TrashTweens::PlayRemovalBurst(*this, _Trashpar, PARTICLE_SECONDS);
      break;
    default:
      break;
  }
}

void TrashAnimCtr::OnDragePlane() {
  engine::GameObject* can = _TrashObj.Get();
  if (!can) return;
  can->SetActive(true);
  can->transform().SetLocalScale(Same(TRASH_SCALE_FROM));
  // A drop inside the area hides the can with its circle and group still enlarged, so both return
  // to normal size before the next showing.
  if (engine::GameObject* circle = _TrashCircleObj.Get()) circle->transform().SetLocalScale(Same(1.0f));
  if (engine::GameObject* group = _TrashAllObj.Get()) group->transform().SetLocalScale(Same(1.0f));
  TrashTweens::Scale(*can, Same(TRASH_SCALE_FROM), Same(TRASH_SCALE_END), SCALE_DURATION, kBomb);
}

void TrashAnimCtr::Update() {
  if (!isDragPlane) return;
  engine::GameObject* range = _TrashRange.Get();
  engine::Transform* topLeft = range ? range->transform().Find("TrashTopLeft") : nullptr;
  engine::Transform* bottomRight = range ? range->transform().Find("TrashBottomRight") : nullptr;
  if (!topLeft || !bottomRight) return;
  // The corners' local positions are compared directly with the pointer, so both must be in the
  // same coordinates.
  const bool in = InRange(topLeft->LocalPosition(), bottomRight->LocalPosition(), engine::Input::PointerPosition());
  // Both tests use the previous frame's isInRange, so an animation starts only on a crossing and
  // not on every frame spent inside.
  if (!isInRange && in) OnDragePlaneInRange();
  if (isInRange && !in) OnDragePlaneOutRange();
  isInRange = in;
}

// Called before new tweens start on these parts, so that an unfinished enter animation does not
// compete with a leave animation, or the reverse.
void TrashAnimCtr::StopPartTweens() {
  if (engine::GameObject* circle = _TrashCircleObj.Get()) TrashTweens::StopScale(*circle);
  if (engine::GameObject* group = _TrashAllObj.Get()) TrashTweens::StopScale(*group);
  if (engine::GameObject* cap = _TrashCapObj.Get()) TrashTweens::StopRotation(*cap);
}

void TrashAnimCtr::OnDragePlaneInRange() {
  StopPartTweens();
  if (engine::GameObject* circle = _TrashCircleObj.Get()) {
    TrashTweens::Scale(*circle, Same(1.0f), Same(TRASH_CIRCLE_SCALE_TO), SCALE_DURATION, kBomb);
  }
  if (engine::GameObject* group = _TrashAllObj.Get()) {
    TrashTweens::Scale(*group, Same(1.0f), Same(TRASH_ALL_OBJ_SCALE_TO), SCALE_DURATION, kBomb);
  }
  if (engine::GameObject* cap = _TrashCapObj.Get()) {
    cap->transform().SetLocalRotation(0.0f);
    TrashTweens::Rotate(*cap, 0.0f, CAP_OPEN_DEGREES, CAP_OPEN_DURATION, kBomb2);
  }
}

void TrashAnimCtr::OnDragePlaneOutRange() {
  StopPartTweens();
  if (engine::GameObject* circle = _TrashCircleObj.Get()) {
    circle->transform().SetLocalScale(Same(TRASH_CIRCLE_SCALE_TO));
    TrashTweens::Scale(*circle, Same(TRASH_CIRCLE_SCALE_TO), Same(1.0f), SCALE_DURATION, kBomb);
  }
  if (engine::GameObject* group = _TrashAllObj.Get()) {
    group->transform().SetLocalScale(Same(TRASH_ALL_OBJ_SCALE_TO));
    TrashTweens::Scale(*group, Same(TRASH_ALL_OBJ_SCALE_TO), Same(1.0f), SCALE_DURATION, kBomb);
  }
  // The drag goes on after leaving the area, so the cap closes but the can stays visible.
  CloseCap(false);
}

void TrashAnimCtr::CloseCap(bool hideWhenClosed) {
  engine::GameObject* cap = _TrashCapObj.Get();
  if (!cap) {
    // Without a cap there is no rotation to wait for, so the hiding starts directly; otherwise the
    // can would stay on screen.
    if (hideWhenClosed) CircleHideAnim();
    return;
  }
  TrashTweens::StopRotation(*cap);
  cap->transform().SetLocalRotation(CAP_CLOSE_FROM_DEGREES);
  std::function<void()> closed;
  if (hideWhenClosed) {
    // The callback runs after the rotation, when this component may be gone, so it holds a
    // reference instead of a bare pointer. A drag begun meanwhile cancels the hiding.
    closed = [self = engine::Ref<TrashAnimCtr>(this)] {
      TrashAnimCtr* trash = self.Get();
      if (trash && !trash->isDragPlane) trash->CircleHideAnim();
    };
  }
  TrashTweens::Rotate(*cap, CAP_CLOSE_FROM_DEGREES, 0.0f, CAP_CLOSE_DURATION, kLine, std::move(closed));
}

void TrashAnimCtr::CircleHideAnim() {
  engine::GameObject* can = _TrashObj.Get();
  if (!can) return;
  can->transform().SetLocalScale(Same(1.0f));
  TrashTweens::Scale(*can, Same(1.0f), Same(TRASH_SCALE_FROM), SCALE_DURATION, kBomb);
  // The tween only shrinks the can; this routine is what deactivates it.
  StartRoutine(HideAfterShrink());
}

// Timed on its own rather than on the shrink's tween: a drag that starts
// meanwhile pops the can up again, yet a hiding that has begun ends hidden.
engine::Routine TrashAnimCtr::HideAfterShrink() {
  co_await engine::WaitForSeconds{SCALE_DURATION};
  if (engine::GameObject* cap = _TrashCapObj.Get()) cap->transform().SetLocalRotation(0.0f);
  co_await engine::NextFrame{};
  // A drop inside leaves this true, and Update no longer runs its check after the release. Without
  // the reset the next drag would begin as if already inside and miss its enter animation.
  isInRange = false;
  if (engine::GameObject* can = _TrashObj.Get()) can->SetActive(false);
}
