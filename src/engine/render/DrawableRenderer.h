#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine {

class Texture;

// One textured (or plain) quad in world space: bottom-left, top-left,
// top-right, bottom-right.
struct RenderQuad {
  std::array<Vec2, 4> corners{};
  Color color = Color::White();
  std::shared_ptr<const Texture> texture;  // null: a plain colour
  bool additive = false;
};

// Implemented by renderers that draw outside widgets (particles, trails):
// the scene renderer asks them for their quads at their place in the drawing
// order.
class DrawableRenderer {
 public:
  virtual ~DrawableRenderer() = default;
  virtual std::vector<RenderQuad> Quads() const = 0;
};

}  // namespace engine
