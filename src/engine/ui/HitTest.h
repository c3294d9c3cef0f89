#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class Collider;
class GameObject;

// Finds what a touch at a world point lands on: the topmost active, enabled
// collider containing the point, in drawing order. A point outside the clip
// rectangle of the collider's panel (or of a clipping panel above it) does
// not hit it.
class HitTest {
 public:
  // Null when nothing is hit. Colliders on `ignore` and its descendants are
  // passed over (a dragged object does not hide what lies under it).
  static Collider* TopmostAt(Vec2 world, const GameObject* ignore = nullptr);
  // Every collider hit, topmost first.
  static std::vector<Collider*> AllAt(Vec2 world, const GameObject* ignore = nullptr);
};

}  // namespace engine
