#include "engine/anim/TrailRenderer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : SortedRenderer(other),
      FrameAnimated(),
      time_(other.time_),
      colors_(other.colors_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_) {}

void TrailRenderer::OnEnable() { AnimationSystem::Add(*this); }

void TrailRenderer::Animate(float deltaTime) {
  for (Point& p : points_) p.age += deltaTime;
  std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
  if (!emitting_) return;
  const Vec2 here = transform().WorldPosition();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) > minVertexDistance_) {
    points_.push_back({here, 0.0f});
  }
}

void TrailRenderer::ReadProperties(const Json& props) {
  SortedRenderer::ReadProperties(props);
  float time = time_;
  if (props::Read(props, "time", time)) SetTime(time);
  props::Read(props, "startColor", colors_.start);
  props::Read(props, "endColor", colors_.end);
  props::Read(props, "startWidth", startWidth_);
  props::Read(props, "endWidth", endWidth_);
  props::Read(props, "minVertexDistance", minVertexDistance_);
  props::Read(props, "emitting", emitting_);
}

}  // namespace engine
