#include "engine/tween/PathTween.h"

#include <cmath>
#include <numbers>

namespace engine {

PathTween::PathTween(GameObject& object, TweenPath path, float duration, const PathOptions& options)
    : Tween(duration), object_(object), path_(std::move(path)), localSpace_(options.localSpace), orient_(options.orientToPath) {
  SetTarget(object);
}

void PathTween::Render(float progress, int loopIndex, bool loopRestarted) {
  // Following the path is motion; starting it over (a new loop of a
  // restarting path, a jump back to its start) puts the object back on its
  // first point: the jump is a teleport, the motion on both sides of it is
  // not.
  const bool backToStart = loopIndex == 0 && progress <= 0.0f && (renderedLoop_ != 0 || renderedProgress_ > 0.0f);
  newLoop_ = loopRestarted;
  startingOver_ = loopRestarted || (backToStart && !IsBackwards());
  renderedLoop_ = loopIndex;
  renderedProgress_ = progress;
  Tween::Render(progress, loopIndex, loopRestarted);
}

void PathTween::Apply(float progress) {
  GameObject* object = object_.Get();
  if (!object) return;
  Transform& t = object->transform();
  const auto toWorld = [&](Vec2 p) {
    const Transform* parent = t.Parent();
    return localSpace_ && parent ? parent->TransformPoint(p) : p;
  };
  if (startingOver_) {
    const Vec2 motionEnd = newLoop_ ? toWorld(path_.PointAt(1.0f)) : t.WorldPosition();
    t.MarkStartedOver(motionEnd, toWorld(path_.PointAt(0.0f)));
  }
  const Vec2 point = path_.PointAt(progress);
  if (localSpace_) {
    t.MoveLocalPosition(point);
  } else {
    t.MoveWorldPosition(point);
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
