#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DamageTracker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The bottom of the picture once it has stopped changing (the backdrop, the
// runway, a board under everything else), drawn once into a picture of its
// own. A part of the output drawn again then starts from a plain copy of it
// instead of the clear and every one of those things in turn; on the main
// screen that is most of the pixels a frame touches.
class StillLayer {
 public:
  explicit StillLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;

  // How many of this frame's things (from the bottom) the layer holds as
  // they look now; 0 when it holds none of them any more.
  std::size_t Holds(const std::vector<DamageTracker::Thing>& things, int width, int height,
                    std::uint64_t viewKey) const;
  // How many things from the bottom have looked the same long enough to be
  // drawn into the layer.
  static std::size_t Settled(const std::vector<DamageTracker::Thing>& things);
  // Draws the bottom `count` things into the layer: `drawBottom` clears and
  // draws them whole, with the layer as the renderer's target. False when
  // the renderer cannot draw into a picture (the layer then holds nothing).
  bool Rebuild(const std::vector<DamageTracker::Thing>& things, std::size_t count, int width, int height,
               std::uint64_t viewKey, std::uint32_t pixelFormat, const std::function<void()>& drawBottom);
  // Copies the layer into that part of the renderer's output.
  void CopyInto(const PixelRect& part) const;
  void Forget() { held_.clear(); }

  // Frames a thing must have looked the same before it goes into the layer:
  // things that change now and then would rebuild it too often.
  static constexpr int kSettleFrames = 30;

 private:
  struct Held {
    const void* id;
    std::uint64_t look;
  };

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t format_ = 0;
  std::uint64_t viewKey_ = 0;
  std::vector<Held> held_;
};

}  // namespace engine
