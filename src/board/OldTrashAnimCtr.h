#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The older trash can, which stays as the screen shows it: during a drag its
// circle grows a little and its circle particles show. Particles play
// whenever a plane leaves the apron.
//
// Parts by name: "TrashObj", "TrashCircle", "TrashPar", "CircleTrashPar".
class OldTrashAnimCtr : public ItemViewBase {
 public:
  static constexpr float TRASH_CIRCLE_SCALE_TO = 1.2f;
  static constexpr float SCALE_DURATION = 0.15f;
  static constexpr float PARTICLE_SECONDS = 0.6f;

  bool IsDragPlane() const { return isDragPlane; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:

  engine::Ref<engine::GameObject> _TrashObj;
  engine::Ref<engine::GameObject> _TrashCircleObj;
  engine::Ref<engine::ParticleSystem> _Trashpar;
  engine::Ref<engine::GameObject> _CircleTrashpar;
  bool isDragPlane = false;
};
