#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/render/DamageTracker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pictures turned (and sized) ahead of time, for a renderer that draws in
// software. SDL's software renderer turns a picture through scratch copies
// each time it is drawn: it stretches the part into one, turns that into
// another (smoothing it when the window smooths) and blends the result, a
// few hundred microseconds for each flying plane of every frame. A kept copy
// is blended one to one, a plain copy. Angles are kept in steps of
// kAngleStep degrees (a plane on a bend turns by about that much a frame).
// A copy is made when it is first drawn, a few a frame at most; what is
// not kept then is drawn by SDL as before.
class TurnedCopies {
 public:
  static constexpr double kAngleStep = 3.0;
  // Kept copies take at most this many bytes. When they are all taken no
  // more are made until some have gone unused for a while: dropping the
  // least recently drawn would, for looks that come round in turn (a plane
  // going round the track), drop each just before it is needed again.
  static constexpr std::size_t kBudgetBytes = 24u << 20;
  static constexpr int kMadePerFrame = 6;

  explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  // A part of a picture, flipped, sized and turned about its centre.
  struct Look {
    SDL_Texture* texture = nullptr;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texture pixels
    int width = 0, height = 0;                   // output pixels, before the turn
    bool flipX = false, flipY = false;
    double angle = 0.0;  // degrees, clockwise on screen
  };
  // Where a copy of that look centred at (centreX, centreY) lands: the
  // copy's box, whether or not it is kept yet.
  static PixelRect PlaceOf(const Look& look, float centreX, float centreY);

  // The kept copy of the look (its box is PlaceOf's), made now if there is
  // none yet, or null: then the caller draws it as before. Making one reads
  // the picture's pixels back from the renderer, switching its target for
  // a moment (the target, viewport, clip and scale are put back).
  SDL_Texture* Find(const Look& look);
  // Once a frame, after the drawing.
  void EndFrame();
  // The picture is going away: its copies go with it.
  void Forget(SDL_Texture* texture);

  std::size_t KeptCopies() const { return copies_.size(); }

  // The turned copy's pixels (`outW` x `outH`) from the part's, smoothed or
  // nearest: four bytes a pixel with alpha last, straight (not multiplied
  // into the colour), in any order of the colour bytes.
  static std::vector<std::uint8_t> Turn(const std::uint8_t* rgba, int srcW, int srcH, const Look& look,
                                        bool smooth, int outW, int outH);

 private:
  struct Key {
    SDL_Texture* texture;
    int srcX, srcY, srcW, srcH, width, height;
    int flips;
    int step;  // angle in steps of kAngleStep, 0 .. 360/kAngleStep - 1
    auto Tie() const { return std::tie(texture, srcX, srcY, srcW, srcH, width, height, flips, step); }
    bool operator<(const Key& o) const { return Tie() < o.Tie(); }
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::size_t lastUsedFrame = 0;
  };
  // A part's pixels read back, for its copies at other angles.
  struct Part {
    std::vector<std::uint8_t> pixels;
    std::size_t lastUsedFrame = 0;
  };
  using PartKey = std::tuple<SDL_Texture*, int, int, int, int>;
  static Key KeyOf(const Look& look);
  // The new copy, or null when the renderer could not make it.
  SDL_Texture* Make(const Key& key, const Look& look);
  void Drop(std::map<Key, Copy>::iterator it);

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
  std::map<PartKey, Part> parts_;
  // Pictures anything here was made from: most pictures that go (text
  // runs) were never turned.
  std::unordered_set<SDL_Texture*> sources_;
  std::size_t bytes_ = 0;
  std::size_t frame_ = 0;
  int madeThisFrame_ = 0;
  bool cannotMake_ = false;
};

}  // namespace engine
