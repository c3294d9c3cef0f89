/*
 * Measures the path once, in the constructor, as a table of running distances, then answers
 * lookups from it. PointAt turns a fraction into a distance, Locate finds the segment and
 * parameter for it, and SegmentPoint evaluates the shape there.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

// Closing needs at least three points. A straight segment needs one piece, a curve `resolution` of
// them: four open points at resolution 10 give 3 segments and 31 distances.
TweenPath::TweenPath(std::vector<Vec2> points, PathType type, bool closed, int resolution)
    : points_(std::move(points)), type_(type), closed_(closed && points_.size() > 2), resolution_(std::max(1, resolution)) {
  pieces_ = type_ == PathType::CatmullRom ? resolution_ : 1;
  const std::size_t segments = SegmentCount();
  distances_.push_back(0.0f);
  Vec2 previous = points_.empty() ? Vec2{} : points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int p = 1; p <= pieces_; ++p) {
      const Vec2 point = SegmentPoint(s, static_cast<float>(p) / static_cast<float>(pieces_));
      length_ += Vec2::Distance(previous, point);
      distances_.push_back(length_);
      previous = point;
    }
  }
}

std::size_t TweenPath::SegmentCount() const {
  if (points_.size() < 2) return 0;
  return closed_ ? points_.size() : points_.size() - 1;
}

Vec2 TweenPath::ControlPoint(long index) const {
  const long n = static_cast<long>(points_.size());
  // The double modulo keeps negative indices in range: with 4 points, -1 becomes 3.
  if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
  // Open ends continue straight on, mirrored through the end point.
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index >= n) return points_[n - 1] * 2.0f - points_[n - 2];
  return points_[static_cast<std::size_t>(index)];
}

Vec2 TweenPath::SegmentPoint(std::size_t segment, float t) const {
  const long i = static_cast<long>(segment);
  const Vec2 p1 = ControlPoint(i);
  const Vec2 p2 = ControlPoint(i + 1);
  if (type_ == PathType::Linear) return Vec2::Lerp(p1, p2, t);
  const Vec2 p0 = ControlPoint(i - 1);
  const Vec2 p3 = ControlPoint(i + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The uniform Catmull-Rom cubic; it gives p1 at t = 0 and p2 at t = 1, so neighbouring segments
  // meet at the given points.
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

// Needs at least one segment, which PointAt checks first. With linear distances 0, 10, 30, a
// distance of 15 falls in sample 1, a quarter of the way along, so segment is 1 and t is 0.25.
void TweenPath::Locate(float distance, std::size_t& segment, float& t) const {
  const std::size_t segments = SegmentCount();
  distance = std::clamp(distance, 0.0f, length_);
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  std::size_t sample = it == distances_.begin() ? 0 : static_cast<std::size_t>(it - distances_.begin()) - 1;
  // At the full length the search lands on the final entry, which has no successor; stepping back
  // one piece gives its end.
  sample = std::min(sample, segments * static_cast<std::size_t>(pieces_) - 1);
  const float start = distances_[sample];
  const float span = distances_[sample + 1] - start;
  const float within = span > 0.0f ? (distance - start) / span : 0.0f;
  segment = sample / static_cast<std::size_t>(pieces_);
  const float piece = static_cast<float>(sample % static_cast<std::size_t>(pieces_));
  t = (piece + within) / static_cast<float>(pieces_);
}

Vec2 TweenPath::PointAt(float fraction) const {
  if (points_.empty()) return {};
  if (SegmentCount() == 0) return points_.front();
  if (length_ <= 0.0f) return points_.front();
  std::size_t segment = 0;
  float t = 0.0f;
  Locate(std::clamp(fraction, 0.0f, 1.0f) * length_, segment, t);
  return SegmentPoint(segment, t);
}

Vec2 TweenPath::DirectionAt(float fraction) const {
  if (SegmentCount() == 0 || length_ <= 0.0f) return {};
  constexpr float kLook = 0.001f;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  // At either end the window is cut to one side, so the difference still points along the travel.
  const float a = std::max(0.0f, f - kLook);
  const float b = std::min(1.0f, f + kLook);
  return PointAt(b) - PointAt(a);
}

}  // namespace engine
