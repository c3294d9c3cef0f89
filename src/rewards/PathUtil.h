#pragma once

#include <vector>

#include "engine/core/Vec2.h"

// The wavy flight paths of the flying free bonus, in world space: n points
// from start to end whose inner points step evenly along x (by 1/n of the
// way, the last one jumping to the end) and sway a little above and below
// the line in turn. The ends are stretched by the UI root's scale.
class PathUtil {
 public:
  static std::vector<engine::Vec2> GetMovePath(engine::Vec2 start, engine::Vec2 end, int n);
  // The sway of inner point i: 0.01 to 0.03 up for odd i, down for even i.
  static float GetRamdomLength(int i);
};
