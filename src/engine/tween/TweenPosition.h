#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/FromToTween.h"

namespace engine {

// Moves its object from `from` to `to`, in local coordinates or, with
// worldSpace, in world coordinates. Template fields: "from", "to" ([x, y]),
// "worldSpace".
class TweenPosition final : public FromToTween<Vec2> {
 public:
  TweenPosition() : FromToTween({}, {}) {}

  bool WorldSpace() const { return worldSpace_; }
  void SetWorldSpace(bool world) { worldSpace_ = world; }

  // The object's position in the tween's space.
  Vec2 Value() const override;
  void SetValue(Vec2 position) override;

  // Starts a tween from the current position to `position` (reusing the
  // object's TweenPosition); a duration of 0 jumps there at once.
  static TweenPosition* Begin(GameObject& object, float duration, Vec2 position, bool worldSpace = false);

 protected:
  void ReadTweenProperties(const Json& props) override;

 private:
  bool worldSpace_ = false;
};

}  // namespace engine
