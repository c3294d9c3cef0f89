#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
struct DrawView;
}

namespace engine::gui {

class ImmediateGui;

// Draws the last GUI pass over what a renderer holds, placed like the game
// by a DrawView (the window's letterbox, or the full target for a
// screenshot). Keeps the font atlas as a texture of that renderer.
class GuiRenderer {
 public:
  explicit GuiRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GuiRenderer();
  GuiRenderer(const GuiRenderer&) = delete;
  GuiRenderer& operator=(const GuiRenderer&) = delete;

  // Nothing when the runtime has no GUI or it drew nothing.
  void Draw(const ImmediateGui* gui, const DrawView& view);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* atlas_ = nullptr;
  const void* atlasOf_ = nullptr;
};

}  // namespace engine::gui
