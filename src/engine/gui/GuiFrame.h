#pragma once

#include <cstdint>
#include <vector>

namespace engine::gui {

// What one GUI pass drew, in target pixels from the top-left: triangles
// over the font atlas (the GUI's only texture), grouped by clip rectangle.
struct GuiVertex {
  float x = 0.0f;
  float y = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct GuiDrawCommand {
  float clipX0 = 0.0f, clipY0 = 0.0f, clipX1 = 0.0f, clipY1 = 0.0f;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

struct GuiFrame {
  std::vector<GuiVertex> vertices;
  std::vector<int> indices;
  std::vector<GuiDrawCommand> commands;

  bool Empty() const { return commands.empty(); }
};

// The font atlas the vertices' texture coordinates point into.
struct GuiAtlas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace engine::gui
