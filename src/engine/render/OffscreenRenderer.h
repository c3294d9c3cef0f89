#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {

class Runtime;
class SceneRenderer;
class Texture;
namespace gui {
class GuiRenderer;
}

// Draws frames without a display: SDL's software renderer on a surface of the
// target's size, or of another size with the target letterboxed into it as a
// window of that size draws it. Headless runs use it for screenshots, tests
// for checking what a frame shows, benchmarks for a window's drawing cost.
class OffscreenRenderer {
 public:
  OffscreenRenderer();
  OffscreenRenderer(int outputWidth, int outputHeight);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool IsReady() const { return renderer_ != nullptr; }
  // Draws the runtime's scene over the clear colour. The surface keeps its
  // picture, so only what changed since the last Render is drawn again.
  void Render(const Runtime& runtime);
  // The next Render draws the whole picture.
  void ForgetPicture();
  // The last rendered frame.
  std::shared_ptr<const Texture> Capture() const;
  // Renders and writes a PNG; false (logged) on failure.
  bool SaveScreenshot(const Runtime& runtime, const std::string& file);
  const SceneRenderer& Scene() const { return *scene_; }

 private:
  SDL_Surface* surface_ = nullptr;
  bool letterboxed_ = false;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
#ifdef GAME_DEV_TOOLS
  std::unique_ptr<gui::GuiRenderer> gui_;
#endif
};

// The colour under everything (the sky behind the airfield), over the whole
// output, or only over `area` with black around it (a window's letterbox);
// only the part `within` when given.
void ClearToBackdrop(SDL_Renderer* renderer, const SDL_FRect* area = nullptr, const SDL_Rect* within = nullptr);

}  // namespace engine
