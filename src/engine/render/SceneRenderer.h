#pragma once

#include <cstddef>
#include <memory>

struct SDL_Renderer;

namespace engine {

class Runtime;
class TextureCache;

// Draws the scene of a runtime into an SDL renderer whose current target is
// the game's target (1080x1920 unless a test set another size): everything
// drawable in drawing order (sorting order with panels and free renderers
// interleaved, panel depth, widget depth, creation), panel alpha and clips,
// sprites (simple, sliced, filled, flipped, tinted), labels, textures,
// particles and trails through their renderers, and the materials' effects.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Draw(const Runtime& runtime);
  // How many GPU textures the caches have made so far.
  std::size_t CreatedTextures() const;
  // How many pictures (atlas pages, textures) the caches hold now.
  std::size_t HeldTextures() const;
  // How many things the last Draw drew.
  std::size_t LastDrawCount() const { return lastDrawCount_; }

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<TextureCache> cache_;
  std::size_t lastDrawCount_ = 0;
};

}  // namespace engine
