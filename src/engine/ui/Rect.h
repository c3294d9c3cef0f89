/*
 * A small value type for rectangle arithmetic, stored as edges so that tests and unions are plain
 * comparisons. Nothing here reorders the edges, so callers keep each minimum at or below its
 * maximum.
 */
#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle by its edges (y grows upwards).
struct Rect {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    // Center (10, 0) with size (4, 2) gives x from 8 to 12 and y from -1 to 1.
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f, center.y + size.y * 0.5f};
  }
  constexpr Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  constexpr Vec2 Size() const { return {xMax - xMin, yMax - yMin}; }
  constexpr float Width() const { return xMax - xMin; }
  constexpr float Height() const { return yMax - yMin; }
  // Edges included.
  constexpr bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  // Rectangles that merely share an edge count as overlapping.
  constexpr bool Overlaps(const Rect& o) const {
    return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
  }
  // A default Rect is the point (0, 0), not a neutral start: a union with it stretches to the
  // origin.
  constexpr Rect Union(const Rect& o) const {
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
  }
  constexpr Rect Encapsulate(Vec2 p) const {
    return {std::min(xMin, p.x), std::min(yMin, p.y), std::max(xMax, p.x), std::max(yMax, p.y)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
