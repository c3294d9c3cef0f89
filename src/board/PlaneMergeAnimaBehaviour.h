#pragma once

#include "engine/anim/AnimatorStateBehaviour.h"

// Sits on the merge state of a plane item's animator and announces the end
// of the merge animation (CMD_MERGE_PLANE_ANIMATION_END) once the state has
// run its length, and again on every later update while the state lasts.
class PlaneMergeAnimaBehaviour : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

  float RunningTime() const { return runningTime; }

 private:
  float runningTime = 0.0f;
};
