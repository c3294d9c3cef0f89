/*
 * Turns the recent path of a moving object into a strip of quads. Animate ages and prunes the
 * points before it may append the current position, so points_ stays ordered oldest first and
 * Quads can join neighbours. Width and colour follow from a point's age when drawn and are not
 * stored.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>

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

float TrailRenderer::WidthAt(float age) const {
  // With a time of 5 and widths 1 to 0, age 1 gives t = 0.2 and width 0.8. A time of 0 keeps the
  // start width and avoids dividing by zero.
  const float t = time_ > 0.0f ? std::clamp(age / time_, 0.0f, 1.0f) : 0.0f;
  return startWidth_ + (endWidth_ - startWidth_) * t;
}

std::vector<RenderQuad> TrailRenderer::Quads() const {
  std::vector<RenderQuad> quads;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point& older = points_[i - 1];
    const Point& newer = points_[i];
    const Vec2 along = newer.position - older.position;
    const float length = along.Length();
    // Coincident points have no direction, and the division below would be by zero.
    if (length <= 0.0f) continue;
    const Vec2 side = Vec2{-along.y, along.x} / length;
    const Vec2 a = side * (WidthAt(older.age) * 0.5f);
    const Vec2 b = side * (WidthAt(newer.age) * 0.5f);
    quads.push_back({{older.position - a, older.position + a, newer.position + b, newer.position - b},
                     ColorAt(newer.age),
                     nullptr,
                     false});
  }
  return quads;
}

void TrailRenderer::OnEnable() { AnimationSystem::Add(*this); }

void TrailRenderer::Animate(float deltaTime) {
  for (Point& p : points_) p.age += deltaTime;
  // Runs even while not emitting, so an existing trail still runs out.
  std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
  if (!emitting_) return;
  const Vec2 here = transform().WorldPosition();
  // The comparison is strict: at distance 0 a resting object adds no points. The empty check must
  // come first, since back() needs a point.
  if (points_.empty() || Vec2::Distance(points_.back().position, here) > minVertexDistance_) {
    points_.push_back({here, 0.0f});
  }
}

void TrailRenderer::ReadProperties(const Json& props) {
  SortedRenderer::ReadProperties(props);
  float time = time_;
  // Goes through the setter so that a negative time becomes 0.
  if (props::Read(props, "time", time)) SetTime(time);
  props::Read(props, "startColor", colors_.start);
  props::Read(props, "endColor", colors_.end);
  props::Read(props, "startWidth", startWidth_);
  props::Read(props, "endWidth", endWidth_);
  props::Read(props, "minVertexDistance", minVertexDistance_);
  props::Read(props, "emitting", emitting_);
}

}  // namespace engine
