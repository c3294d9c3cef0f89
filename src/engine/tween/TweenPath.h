#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// The shape of a path through points: straight segments or a Catmull-Rom
// curve, open or closed (a last segment back to the first point). Positions
// are looked up by distance along the path, so an object moves at an even
// speed; `resolution` is the number of pieces per curved segment used to
// measure it.
class TweenPath {
 public:
  TweenPath(std::vector<Vec2> points, PathType type = PathType::CatmullRom, bool closed = false, int resolution = 10);

  // The point at a fraction 0..1 of the path's length.
  Vec2 PointAt(float fraction) const;
  // The direction of travel there (not normalised; zero on a degenerate path).
  Vec2 DirectionAt(float fraction) const;
  float Length() const { return length_; }
  const std::vector<Vec2>& Points() const { return points_; }
  bool Closed() const { return closed_; }
  PathType Type() const { return type_; }

 private:
  std::size_t SegmentCount() const;
  // The point at parameter t (0..1) of a segment.
  Vec2 SegmentPoint(std::size_t segment, float t) const;
  Vec2 ControlPoint(long index) const;
  // Segment and parameter at a distance along the path.
  void Locate(float distance, std::size_t& segment, float& t) const;

  std::vector<Vec2> points_;
  PathType type_;
  bool closed_;
  int resolution_;
  // Distance from the start at each sample: segment s, piece p is entry
  // s * pieces + p; one final entry for the end.
  std::vector<float> distances_;
  int pieces_ = 1;
  float length_ = 0.0f;
};

}  // namespace engine
