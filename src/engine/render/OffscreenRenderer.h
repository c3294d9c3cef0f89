#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Runtime;
class SceneRenderer;
class Texture;

// Draws frames without a display: SDL's software renderer on a surface of the
// target's size. Headless runs use it for screenshots, tests for checking
// what a frame shows.
class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool IsReady() const { return renderer_ != nullptr; }
  // Draws the runtime's scene over the clear colour.
  void Render(const Runtime& runtime);
  // The last rendered frame.
  std::shared_ptr<const Texture> Capture() const;
  // Renders and writes a PNG; false (logged) on failure.
  bool SaveScreenshot(const Runtime& runtime, const std::string& file);
  const SceneRenderer& Scene() const { return *scene_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

// The colour under everything (the sky behind the airfield).
void ClearToBackdrop(SDL_Renderer* renderer);

}  // namespace engine
