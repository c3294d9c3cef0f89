#pragma once

#include "engine/anim/AnimatorStateBehaviour.h"

// On the twinkle state of a star: each twinkle runs at a speed of its own.
class StarAnimationBehaviour : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
