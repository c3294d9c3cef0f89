/*
 * Reads and writes the position in the space chosen by worldSpace_, so both ends of a tween are in
 * the same coordinates.
 */
#include "engine/tween/TweenPosition.h"

namespace engine {

Vec2 TweenPosition::Value() const {
  return worldSpace_ ? transform().WorldPosition() : transform().LocalPosition();
}

void TweenPosition::SetValue(Vec2 position) {
  if (worldSpace_) {
    transform().MoveWorldPosition(position);
  } else {
    transform().MoveLocalPosition(position);
  }
}

void TweenPosition::ReadTweenProperties(const Json& props) {
  FromToTween::ReadTweenProperties(props);
  props::Read(props, "worldSpace", worldSpace_);
}

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, Vec2 position, bool worldSpace) {
  auto* tween = BeginOn<TweenPosition>(object, duration);
  // Must be set before the current value is taken, since Value reads the world or local position
  // by this flag.
  tween->worldSpace_ = worldSpace;
  tween->BeginFromCurrentValue(position);
  return tween;
}

}  // namespace engine
