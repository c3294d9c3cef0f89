#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DamageTracker.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/StillLayer.h"

struct SDL_Renderer;
struct SDL_FRect;

namespace engine {

class Runtime;
class TextureCache;
class TurnedCopies;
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
  // scene drawn letterboxed into it, as a window of that size shows it. On an
  // output that keeps its picture only what changed since the last call is
  // drawn again (the same picture, for a fraction of the cost).
  void DrawLetterboxed(const Runtime& runtime, int outputWidth, int outputHeight);
  // Whether the output keeps its picture from one DrawLetterboxed to the
  // next (a surface in memory: the software renderer's window or an
  // offscreen surface; not a GPU's back buffer), and the output's pixel
  // format (an SDL_PixelFormatEnum; 0 for 32-bit RGB).
  void SetOutputKeepsPicture(bool keeps, std::uint32_t pixelFormat = 0);
  // Something else was drawn over the output or it lost its picture: the
  // next DrawLetterboxed draws it whole.
  void ForgetPicture() { damage_.Forget(); }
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
  // The share of the output the last DrawLetterboxed drew again (1 when
  // whole, 0 when nothing had changed).
  double LastRedrawnShare() const { return lastRedrawnShare_; }
  // The output pixels the last DrawLetterboxed drew again (none when nothing
  // had changed), for an output that shows only what changed. Meaningful
  // only where the output keeps its picture.
  const std::vector<PixelRect>& LastRedrawnAreas() const { return lastRedrawnAreas_; }
  bool OutputKeepsPicture() const { return keepsPicture_; }
  // How many things the last DrawLetterboxed took from the still layer
  // instead of drawing them again.
  std::size_t LastStillThings() const { return lastStillThings_; }
  // How many times the still layer was drawn anew.
  std::size_t StillLayerRebuilds() const { return still_.Rebuilds(); }
  // Turned pictures kept ready, for a renderer that draws in software.
  std::size_t KeptTurnedCopies() const;

 private:
  struct Output {
    int width;
    int height;
    const SDL_FRect& area;  // the target's place on it
  };
  // Draws the scene; into `output` (when given) only what changed.
  void DrawScene(const Runtime& runtime, const DrawView& view, const Output* output);
  void DecodeNewPictures(std::span<const DrawItem> drawables);
  std::size_t HiddenBelow(const std::vector<DrawItem>& drawables);

  // What NeedsDraw collected, for the draw of the same frame that follows
  // it: the draw list and each thing's look (those with a draw hook are
  // looked at again once their hooks have run).
  struct Collected {
    const Runtime* runtime = nullptr;
    std::uint64_t frame = 0;
    std::vector<DrawItem> drawables;
    std::vector<std::uint64_t> looks;
  };
  // This frame's draw list: the one NeedsDraw collected when it is this
  // frame's, else a new one (then `looks` is left empty).
  std::vector<DrawItem> TakeDrawList(const Runtime& runtime, std::vector<std::uint64_t>& looks);

  SDL_Renderer* renderer_;
  std::unique_ptr<TextureCache> cache_;
  // Kept turned copies of pictures, for a renderer that draws in software.
  std::unique_ptr<TurnedCopies> turned_;
  std::unique_ptr<Collected> collected_;
  std::size_t lastDrawCount_ = 0;
  double lastRedrawnShare_ = 1.0;
  std::vector<PixelRect> lastRedrawnAreas_;
  std::size_t lastStillThings_ = 0;
  FrameFingerprint lastDrawn_;
  bool keepsPicture_ = false;
  DamageTracker damage_;
  std::uint32_t outputFormat_ = 0;
  StillLayer still_;
  // Things left undrawn are measured in turn, one frame in this many.
  static constexpr std::size_t kKeepAliveFrames = 60;
  std::size_t keepAliveTurn_ = 0;
};

}  // namespace engine
