#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/FrameFingerprint.h"

struct SDL_Renderer;

namespace engine {

class Runtime;
class TextureCache;
struct DrawItem;

// Where the target's layout lands on the renderer's output: target pixels
// (1080x1920 unless a test set another size) times `scale`, moved by the
// offset (a window's letterbox), so a window draws at its own pixel size.
struct DrawView {
  float scale = 1.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;

  // The whole target fitted into an output of that many pixels, centred,
  // bars on the long sides.
  static DrawView Letterbox(int outputWidth, int outputHeight);
};

// Draws the scene of a runtime into an SDL renderer, the game's target
// (1080x1920 unless a test set another size) placed by a DrawView: everything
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

  void Draw(const Runtime& runtime, const DrawView& view = {});
  // The whole output cleared (the backdrop, black bars around it) and the
  // scene drawn letterboxed into it, as a window of that size shows it.
  void DrawLetterboxed(const Runtime& runtime, int outputWidth, int outputHeight);
  // False when the scene would show the same picture as at the last call
  // that answered true (nothing moved or changed, no on-draw effect), so the
  // caller may keep its last picture; a true answer expects the Draw.
  bool NeedsDraw(const Runtime& runtime);
  // How many GPU textures the caches have made so far.
  std::size_t CreatedTextures() const;
  // How many pictures (atlas pages, textures) the caches hold now.
  std::size_t HeldTextures() const;
  // How many things the last Draw drew.
  std::size_t LastDrawCount() const { return lastDrawCount_; }

 private:
  void DecodeNewPictures(const std::vector<DrawItem>& drawables);
  std::size_t HiddenBelow(const std::vector<DrawItem>& drawables) const;

  SDL_Renderer* renderer_;
  std::unique_ptr<TextureCache> cache_;
  std::size_t lastDrawCount_ = 0;
  FrameFingerprint lastDrawn_;
};

}  // namespace engine
