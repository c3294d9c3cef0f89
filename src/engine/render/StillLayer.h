#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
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

  // The bottom `count` things of a frame, but for the `lifted` ones (in
  // drawing order): things low down that keep changing (a glow turning
  // behind a button), and the things above them that cover them (the
  // button). They are left out of the layer and drawn over it, in order,
  // which gives the same pixels as drawing them in their place, as long as
  // nothing in the layer above a lifted thing covers it.
  struct Bottom {
    std::size_t count = 0;
    std::vector<std::size_t> lifted;
  };
  // What of this frame's things the layer holds as they look now (count 0
  // when it holds none of them any more, or a lifted thing has moved under
  // one it holds). Things that have come in among the held
  // ones since the layer was drawn are lifted.
  Bottom Holds(const std::vector<DamageTracker::Thing>& things, int width, int height, std::uint64_t viewKey) const;
  // The things from the bottom that have looked the same long enough to be
  // drawn into the layer, with the changing ones among them that can be
  // lifted out of it.
  static Bottom Settled(const std::vector<DamageTracker::Thing>& things);
  // Draws the bottom into the layer: `drawBottom` clears and draws those
  // things whole (the lifted ones left out), with the layer as the
  // renderer's target. False when the renderer cannot draw into a picture
  // (the layer then holds nothing).
  bool Rebuild(const std::vector<DamageTracker::Thing>& things, const Bottom& bottom, int width, int height,
               std::uint64_t viewKey, std::uint32_t pixelFormat, const std::function<void()>& drawBottom);
  // How many times the layer was drawn anew.
  std::size_t Rebuilds() const { return rebuilds_; }
  // Copies the layer into that part of the renderer's output.
  void CopyInto(const PixelRect& part) const;
  void Forget() {
    held_.clear();
    heldIds_.clear();
    bottom_ = {};
  }

  // Frames a thing must have looked the same before it goes into the layer:
  // things that change now and then would rebuild it too often.
  static constexpr int kSettleFrames = 30;
  // More lifted things than this and the layer stops below the next one:
  // each is checked against the layer's things every frame.
  static constexpr std::size_t kMaxLifted = 32;

 private:
  struct Held {
    const void* id;
    std::uint64_t look;
    bool drewNothing;
  };

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t format_ = 0;
  std::uint64_t viewKey_ = 0;
  std::vector<Held> held_;  // the bottom things in order, lifted ones with their identity only
  std::unordered_set<const void*> heldIds_;
  Bottom bottom_;
  std::size_t rebuilds_ = 0;
};

}  // namespace engine
