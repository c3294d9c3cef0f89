#pragma once

#include "engine/anim/AnimatorStateBehaviour.h"

// On the last state of a star: the star goes back to its field's pool
// (CMD_STAR_POOL with the star's object).
class StarAnimationEndBehaviour : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
