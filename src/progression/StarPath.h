#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// The path the star window's badge flies along when stars are bought, from
// the window towards the star counter of the main screen. It is layout data
// of each board's scene: an object named "StarPath" under the UI root whose
// children are the path's points, so their world positions are the UI's
// world space.
class StarPath : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "StarPath";

  // The points in order, in world space.
  std::vector<engine::Vec2> Points() const;
  // The points of the scene's "StarPath" object; none without one.
  static std::vector<engine::Vec2> ScenePoints();
};
