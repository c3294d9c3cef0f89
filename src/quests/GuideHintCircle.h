#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Sprite.h"

// The ripple circle of a tap or drag hint: its sprite and its fade and
// grow tweens, taken from the hint's "circle" child.
class GuideHintCircle {
 public:
  void Take(engine::GameObject* circle);
  // Sprite on, both tweens forward.
  void Show();
  // Both tweens back to their start, sprite off.
  void Hide();
  // Both tweens back to their start.
  void Reset();

 private:
  engine::Ref<engine::TweenAlpha> alpha;
  engine::Ref<engine::TweenScale> scale;
  engine::Ref<engine::Sprite> sprite;
};
