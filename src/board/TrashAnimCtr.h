#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The trash can shown while a plane is dragged: it pops up when a drag
// starts, opens its lid and swells while the pointer is over it, and closes
// and shrinks away when the drag ends. Particles play whenever a plane
// leaves the apron. The drop itself is a rule of the dragged plane.
//
// Parts by name: "TrashObj" (the can), "TrashCircle", "TrashAll" (the group
// that swells), "TrashCap" (the lid), "TrashPar" (particles) and "TrashRange",
// whose children "TrashTopLeft" and "TrashBottomRight" span the pointer's
// range in screen pixels (their local positions are compared with the
// pointer's screen position, so the range object sits where its local frame
// is the screen's).
class TrashAnimCtr : public ItemViewBase {
 public:
  static constexpr float TRASH_SCALE_FROM = 0.8f;
  static constexpr float TRASH_SCALE_END = 1.0f;
  static constexpr float TRASH_CIRCLE_SCALE_TO = 2.2f;
  static constexpr float TRASH_ALL_OBJ_SCALE_TO = 1.265f;
  static constexpr float SCALE_DURATION = 0.15f;
  static constexpr float CAP_OPEN_DEGREES = -110.0f;
  static constexpr float CAP_CLOSE_FROM_DEGREES = -90.0f;
  static constexpr float CAP_OPEN_DURATION = 0.2f;
  static constexpr float CAP_CLOSE_DURATION = 0.1f;
  static constexpr float PARTICLE_SECONDS = 0.6f;

  bool IsDragPlane() const { return isDragPlane; }
  bool IsInRange() const { return isInRange; }
  // Strictly inside the range spanned by the two corners.
  static bool InRange(engine::Vec2 topLeft, engine::Vec2 bottomRight, engine::Vec2 pointer);

 protected:
  void Update() override;
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();
  void OnDragePlane();
  void OnDragePlaneInRange();
  void OnDragePlaneOutRange();
  void StopPartTweens();
  void CloseCap(bool hideWhenClosed);
  void CircleHideAnim();
  engine::Routine HideAfterShrink();

  engine::Ref<engine::GameObject> _TrashObj;
  engine::Ref<engine::GameObject> _TrashCircleObj;
  engine::Ref<engine::GameObject> _TrashAllObj;
  engine::Ref<engine::GameObject> _TrashCapObj;
  engine::Ref<engine::ParticleSystem> _Trashpar;
  engine::Ref<engine::GameObject> _TrashRange;
  bool isDragPlane = false;
  bool isInRange = false;
};
