#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// One twinkling star of a star field: it plays its animator at a speed of
// its own and starts a twinkle each time it is taken from the pool.
class StarItemAnimation : public engine::Component {
 public:
  static constexpr float STAR_SIZE = 46.0f;

  // The sprite's width and height become scale x 46, cut to whole pixels.
  void SetSpriteScale(float scale);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Sprite> sprite;
};
