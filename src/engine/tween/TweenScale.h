#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/FromToTween.h"

namespace engine {

// Scales its object (local scale) from `from` to `to`. Template fields:
// "from", "to" ([x, y]).
class TweenScale final : public FromToTween<Vec2> {
 public:
  TweenScale() : FromToTween({1.0f, 1.0f}, {1.0f, 1.0f}) {}

  Vec2 Value() const override { return transform().LocalScale(); }
  void SetValue(Vec2 scale) override { transform().SetLocalScale(scale); }

  // Starts a tween from the current scale to `scale` (reusing the object's
  // TweenScale); a duration of 0 jumps there at once.
  static TweenScale* Begin(GameObject& object, float duration, Vec2 scale) {
    return BeginTo<TweenScale>(object, duration, scale);
  }
};

}  // namespace engine
