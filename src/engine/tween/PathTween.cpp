#include "engine/tween/PathTween.h"

#include <cmath>
#include <numbers>

namespace engine {

PathTween::PathTween(GameObject& object, TweenPath path, float duration, const PathOptions& options)
    : Tween(duration), object_(object), path_(std::move(path)), localSpace_(options.localSpace), orient_(options.orientToPath) {
  SetTarget(object);
}

void PathTween::Apply(float progress) {
  GameObject* object = object_.Get();
  if (!object) return;
  Transform& t = object->transform();
  const Vec2 point = path_.PointAt(progress);
  if (localSpace_) {
    t.SetLocalPosition(point);
  } else {
    t.SetWorldPosition(point);
  }
  if (!orient_) return;
  const Vec2 direction = path_.DirectionAt(progress);
  if (direction.x == 0.0f && direction.y == 0.0f) return;
  const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
  if (localSpace_) {
    t.SetLocalRotation(degrees);
  } else {
    t.SetWorldRotation(degrees);
  }
}

}  // namespace engine
