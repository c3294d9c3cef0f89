/*
 * Takes a snapshot of a collider as plain geometry and tests such snapshots against each other.
 * Circles are compared by distance, a circle and a box through the box's nearest point, and two
 * boxes by their shadows on the box axes. The swept test repeats the plain overlap test at points
 * along the way, so all motion questions end in Overlaps.
 */
#include "engine/physics/ColliderShape2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The box's own axes in world space.
std::array<Vec2, 2> Axes(const ColliderShape2D& box) { return {Vec2{1, 0}.Rotated(box.rotation), Vec2{0, 1}.Rotated(box.rotation)}; }

// Half the length of the box's shadow on an axis.
float HalfShadow(const ColliderShape2D& box, Vec2 axis) {
  // Each half side adds its own share: a box with half size (1, 1) turned by 45 degrees casts 0.71
  // + 0.71 = 1.41 on the x axis.
  const auto [ax, ay] = Axes(box);
  return std::fabs(Dot(ax, axis)) * box.halfSize.x + std::fabs(Dot(ay, axis)) * box.halfSize.y;
}

bool BoxesOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
  const Vec2 between = b.center - a.center;
  const auto axesA = Axes(a);
  const auto axesB = Axes(b);
  // Two boxes are apart exactly when their shadows leave a gap on one of these four axes, so one
  // gap settles it and touching edges count as overlap.
  for (const Vec2& axis : {axesA[0], axesA[1], axesB[0], axesB[1]}) {
    if (std::fabs(Dot(between, axis)) > HalfShadow(a, axis) + HalfShadow(b, axis)) return false;
  }
  return true;
}

// The point of the box nearest to `point`.
Vec2 NearestInBox(const ColliderShape2D& box, Vec2 point) {
  // Turning the point back by the box's rotation makes the sides parallel to the axes, so a clamp
  // per axis finds the nearest point; one inside the box clamps to itself.
  const Vec2 local = (point - box.center).Rotated(-box.rotation);
  const Vec2 clamped{std::clamp(local.x, -box.halfSize.x, box.halfSize.x),
                     std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
  return box.center + clamped.Rotated(box.rotation);
}

// Most points tested along one movement.
constexpr int kMaxSweepSamples = 64;

}  // namespace

ColliderShape2D ColliderShape2D::Of(const Collider& collider) {
  ColliderShape2D shape;
  shape.center = collider.WorldCenter();
  if (collider.Shape() == ::engine::ColliderShape::Circle) {
    shape.circle = true;
    shape.radius = collider.WorldRadius();
  } else {
    shape.halfSize = collider.WorldSize() * 0.5f;
    shape.rotation = collider.transform().WorldRotation();
  }
  return shape;
}

float ColliderShape2D::SmallestHalfExtent() const { return circle ? radius : std::min(halfSize.x, halfSize.y); }

bool ColliderShape2D::Contains(Vec2 point) const {
  if (circle) return Vec2::Distance(point, center) <= radius;
  return Vec2::Distance(NearestInBox(*this, point), point) <= 1e-6f;
}

bool ColliderShape2D::Overlaps(const ColliderShape2D& other) const {
  if (circle && other.circle) return Vec2::Distance(center, other.center) <= radius + other.radius;
  if (circle) return Vec2::Distance(NearestInBox(other, center), center) <= radius;
  if (other.circle) return Vec2::Distance(NearestInBox(*this, other.center), other.center) <= other.radius;
  return BoxesOverlap(*this, other);
}

bool ColliderShape2D::TouchedWhileMoving(Vec2 moved, const ColliderShape2D& other) const {
  const float distance = moved.Length();
  // A cheap way out for distant pairs: the centre was never further than the distance moved from
  // where it is now, so circles around both shapes could not have met.
  if (Vec2::Distance(center, other.center) > Reach() + other.Reach() + distance) return false;
  if (distance <= 0.0f) return Overlaps(other);
  // The lower bound keeps the division below finite when a shape has no width.
  const float spacing = std::max(std::min(SmallestHalfExtent(), other.SmallestHalfExtent()), 1e-4f);
  const int samples = std::clamp(static_cast<int>(std::ceil(distance / spacing)), 1, kMaxSweepSamples);
  // Goes from the present place back towards the start. Moving 10 with half extents 2 and 3 gives
  // spacing 2 and 5 samples, at 0, 2, 4, 6 and 8 behind; k stops at 1, which leaves out the start
  // at 10.
  for (int k = samples; k > 0; --k) {
    const float behind = 1.0f - static_cast<float>(k) / static_cast<float>(samples);
    if (MovedBy(moved * -behind).Overlaps(other)) return true;
  }
  return false;
}

}  // namespace engine
