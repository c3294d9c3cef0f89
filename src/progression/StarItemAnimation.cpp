/*
 * Gives a star its own random animator speed, chosen once in Awake and kept through pooling, and
 * triggers the twinkle at each activation.
 */
#include "progression/StarItemAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

void StarItemAnimation::Awake() {
  animator = gameObject().GetComponent<engine::Animator>();
  sprite = gameObject().GetComponent<engine::Sprite>();
  if (engine::Animator* anim = animator.Get()) anim->SetSpeed(engine::Random::Range(0.5f, 2.0f));
}

void StarItemAnimation::OnEnable() {
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("active");
}

void StarItemAnimation::SetSpriteScale(float scale) {
  if (engine::Sprite* star = sprite.Get()) {
    // A scale of 0.8 gives 36.8, cut to a side of 36.
    const float side = static_cast<float>(static_cast<int>(scale * STAR_SIZE));
    star->SetSize({side, side});
  }
}
