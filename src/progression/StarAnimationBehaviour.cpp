/*
 * Draws a new speed between 1 and 3 for the animator at each state entry.
 */
#include "progression/StarAnimationBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"

void StarAnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  animator.SetSpeed(engine::Random::Range(1.0f, 3.0f));
}
