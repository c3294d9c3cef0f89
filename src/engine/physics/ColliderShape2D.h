#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Collider;

// A collider's area in world space at one moment: an oriented box (centre,
// half size, rotation in degrees) or a circle. Used by the trigger contacts
// and the particle hits.
struct ColliderShape2D {
  bool circle = false;
  Vec2 center{};
  Vec2 halfSize{};
  float rotation = 0.0f;
  float radius = 0.0f;

  static ColliderShape2D Of(const Collider& collider);

  ColliderShape2D MovedBy(Vec2 offset) const {
    ColliderShape2D moved = *this;
    moved.center += offset;
    return moved;
  }
  // Half the smallest width: how far it may move between two tests without
  // skipping over a point.
  float SmallestHalfExtent() const;
  // Edges count as inside.
  bool Contains(Vec2 point) const;
  bool Overlaps(const ColliderShape2D& other) const;
  // Whether this shape, which got here by moving `moved`, touched `other`
  // anywhere on the way (tested at points closer together than either is
  // wide; the starting place is not tested).
  bool TouchedWhileMoving(Vec2 moved, const ColliderShape2D& other) const;
  // How far from its centre the shape reaches at most.
  float Reach() const { return circle ? radius : halfSize.Length(); }
};

}  // namespace engine
