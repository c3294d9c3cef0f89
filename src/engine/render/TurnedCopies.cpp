/*
 * Keeps pictures already turned, scaled and flipped, so that drawing one again takes a plain
 * upright copy. Find looks a copy up by its part, drawn size, flips and rounded angle; on a miss
 * Make reads the part back from the renderer, Turn resamples it on the CPU and the result is
 * uploaded. PlaceOf says where the copy goes, using the same extent it was made with. EndFrame
 * renews the allowance of new copies and sweeps out unused ones. Keys hold bare source pointers,
 * so Forget has to hear of each source texture that is destroyed.
 */
#include "engine/render/TurnedCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSteps = static_cast<int>(360.0 / TurnedCopies::kAngleStep);
// Kept copies not drawn for this many frames go (ten seconds).
constexpr std::size_t kUnusedFrames = 600;
// What is let go is looked for once a second.
constexpr std::size_t kSweepFrames = 60;

// The nearest step, from 0 to kSteps - 1, so -90 and 270 degrees share a copy. The remainder of a
// negative number is negative in C++, hence the addition.
int StepOf(double angle) {
  const long step = std::lround(angle / TurnedCopies::kAngleStep) % kSteps;
  return static_cast<int>(step < 0 ? step + kSteps : step);
}

// The kept angle's cosine and sine, exact at quarter turns (where a picture
// turned by a hair more would be sampled a pixel off).
void CosSin(int step, double& c, double& s) {
  const double degrees = step * TurnedCopies::kAngleStep;
  const int quarter = static_cast<int>(degrees / 90.0);
  if (degrees == quarter * 90.0) {
    static constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    c = kCos[quarter % 4];
    s = kSin[quarter % 4];
    return;
  }
  c = std::cos(degrees * kPi / 180.0);
  s = std::sin(degrees * kPi / 180.0);
}

// A copy's size: the turned box with a pixel of margin round it, even both
// ways so that it centres on a pixel corner.
struct Extent {
  int w, h;
};

// A 100x40 picture at 90 degrees has half sizes 20 and 50, which gives a box of 42x102. The 1e-6
// keeps a rounding error just above a whole number from adding another pixel on each side.
Extent ExtentOf(const TurnedCopies::Look& look) {
  double c = 1.0, s = 0.0;
  CosSin(StepOf(look.angle), c, s);
  const double hw = 0.5 * (look.width * std::fabs(c) + look.height * std::fabs(s));
  const double hh = 0.5 * (look.width * std::fabs(s) + look.height * std::fabs(c));
  return {2 * (static_cast<int>(std::ceil(hw - 1e-6)) + 1), 2 * (static_cast<int>(std::ceil(hh - 1e-6)) + 1)};
}

// Saves what switching the render target changes, and puts it back.
class TargetSwitch {
 public:
  explicit TargetSwitch(SDL_Renderer* renderer) : renderer_(renderer) {
    target_ = SDL_GetRenderTarget(renderer);
    SDL_RenderGetViewport(renderer, &viewport_);
    // Kept apart from the rectangle, which is empty when clipping is off and would otherwise be
    // put back as a clip that hides everything.
    clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip_);
    SDL_RenderGetScale(renderer, &scaleX_, &scaleY_);
  }
  ~TargetSwitch() {
    // The target comes first, as the rest applies to the current target; the scale comes before
    // the viewport and clip, which SDL takes in scaled units.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  SDL_Rect viewport_{};
  SDL_Rect clip_{};
  bool clipped_ = false;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

// The part's pixels as the renderer holds them (four bytes a pixel, alpha
// last in memory), copied one to one onto a picture of its own.
std::vector<std::uint8_t> ReadBack(SDL_Renderer* renderer, const TurnedCopies::Look& look) {
  std::vector<std::uint8_t> pixels;
  SDL_Texture* scratch =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, look.srcW, look.srcH);
  // An empty result stands for failure, here and below.
  if (!scratch) return pixels;
  // Blend mode and tints belong to the texture, not to this copy, so they are saved and put back
  // for whoever draws it next.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(look.texture, &blend);
  SDL_GetTextureColorMod(look.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(look.texture, &a);
  {
    // The block ends before the scratch picture is destroyed, so the renderer is never left with
    // it as its target.
    TargetSwitch keep(renderer);
    if (SDL_SetRenderTarget(renderer, scratch) == 0) {
      // Without blending or tint the stored colour and alpha arrive unchanged, see-through pixels
      // included.
      SDL_SetTextureBlendMode(look.texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(look.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(look.texture, 255);
      const SDL_Rect src{look.srcX, look.srcY, look.srcW, look.srcH};
      pixels.resize(static_cast<std::size_t>(look.srcW) * look.srcH * 4);
      if (SDL_RenderCopy(renderer, look.texture, &src, nullptr) != 0 ||
          SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), look.srcW * 4) != 0) {
        pixels.clear();
      }
    }
  }
  SDL_SetTextureBlendMode(look.texture, blend);
  SDL_SetTextureColorMod(look.texture, r, g, b);
  SDL_SetTextureAlphaMod(look.texture, a);
  SDL_DestroyTexture(scratch);
  return pixels;
}

// The same size Make ends up with, so the budget can be checked before any work is done: 42x102
// takes 17136 bytes.
std::size_t BytesOf(const TurnedCopies::Look& look) {
  const Extent e = ExtentOf(look);
  return static_cast<std::size_t>(e.w) * e.h * 4;
}

}  // namespace

TurnedCopies::~TurnedCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

// Angles that round to the same step share one copy. The flips take a bit each, so both together
// make 3.
TurnedCopies::Key TurnedCopies::KeyOf(const Look& look) {
  return {look.texture, look.srcX,  look.srcY, look.srcW, look.srcH, look.width, look.height,
          (look.flipX ? 1 : 0) | (look.flipY ? 2 : 0), StepOf(look.angle)};
}

// The centre is rounded to a whole pixel, and the even sides halve exactly: centre 100.4 with
// width 42 starts at 79.
PixelRect TurnedCopies::PlaceOf(const Look& look, float centreX, float centreY) {
  const Extent e = ExtentOf(look);
  return {static_cast<int>(std::lround(centreX)) - e.w / 2, static_cast<int>(std::lround(centreY)) - e.h / 2, e.w,
          e.h};
}

// Null means there is no copy and the caller has to turn the picture itself.
SDL_Texture* TurnedCopies::Find(const Look& look) {
  if (!look.texture || look.width <= 0 || look.height <= 0 || look.srcW <= 0 || look.srcH <= 0) return nullptr;
  const Key key = KeyOf(look);
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsedFrame = frame_;
    return it->second.texture;
  }
  // Kept copies were answered above, so these limits hold back new ones only. Nothing is evicted
  // to make room; a copy that does not fit waits until others have gone.
  if (cannotMake_ || madeThisFrame_ >= kMadePerFrame || bytes_ + BytesOf(look) > kBudgetBytes) return nullptr;
  ++madeThisFrame_;
  SDL_Texture* made = Make(key, look);
  if (!made) {
    // A renderer that cannot read its pictures back will not learn to.
    cannotMake_ = true;
    Log::Warning(std::string("Turned pictures are drawn as they come: no copy of one could be kept (") +
                 SDL_GetError() + ")");
    return nullptr;
  }
  return made;
}

std::vector<std::uint8_t> TurnedCopies::Turn(const std::uint8_t* pixels, int srcW, int srcH, const Look& look,
                                             bool smooth, int outW, int outH) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(outW) * outH * 4, 0);
  double c = 1.0, s = 0.0;
  CosSin(StepOf(look.angle), c, s);
  const double toSrcX = static_cast<double>(srcW) / look.width, toSrcY = static_cast<double>(srcH) / look.height;
  // Outside the part counts as see-through, so smooth edges fade out instead of picking up a
  // neighbour on the same atlas page.
  auto texel = [&](int x, int y, int channel) -> double {
    if (x < 0 || y < 0 || x >= srcW || y >= srcH) return 0.0;
    return pixels[(static_cast<std::size_t>(y) * srcW + x) * 4 + static_cast<std::size_t>(channel)];
  };
  for (int y = 0; y < outH; ++y) {
    const double py = y + 0.5 - outH * 0.5;
    for (int x = 0; x < outW; ++x) {
      const double px = x + 0.5 - outW * 0.5;
      // The output pixel's centre, turned back onto the unturned part.
      double u = px * c + py * s + look.width * 0.5;
      // With the 100x40 picture at 90 degrees, output pixel (1,1) has px -19.5 and py -49.5, so u
      // is 0.5 and v 39.5: the lower left corner. One row higher u is -0.5, off the picture, and
      // the margin stays see-through.
      double v = -px * s + py * c + look.height * 0.5;
      // Mirrored in the unturned picture, so the flip comes before the turn.
      if (look.flipX) u = look.width - u;
      if (look.flipY) v = look.height - v;
      const double sx = u * toSrcX, sy = v * toSrcY;
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * outW + x) * 4];
      if (!smooth) {
        // A plain cast would take -0.5 to 0 and draw the edge pixels into the margin.
        const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
        if (ix < 0 || iy < 0 || ix >= srcW || iy >= srcH) continue;
        std::copy_n(&pixels[(static_cast<std::size_t>(iy) * srcW + ix) * 4], 4, o);
        continue;
      }
      // Between the four nearest texel centres, weighed by their alpha so
      // the see-through pixels' colour does not bleed into the edge.
      const double fx = sx - 0.5, fy = sy - 0.5;
      const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
      // Index -1 is let through because the next texel, 0, still counts towards the edge.
      if (x0 < -1 || y0 < -1 || x0 >= srcW || y0 >= srcH) continue;
      const double tx = fx - x0, ty = fy - y0;
      const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      const int xs[4] = {x0, x0 + 1, x0, x0 + 1}, ys[4] = {y0, y0, y0 + 1, y0 + 1};
      double alpha = 0.0, colour[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const double a = texel(xs[k], ys[k], 3) * w[k];
        alpha += a;
        for (int ch = 0; ch < 3; ++ch) colour[ch] += texel(xs[k], ys[k], ch) * a;
      }
      // Nothing visible nearby: the pixel stays zero, and the division below is avoided.
      if (alpha <= 0.0) continue;
      // Halfway between opaque red and a see-through pixel, alpha is 127.5 and is stored as 128,
      // while the red divides back to a full 255.
      for (int ch = 0; ch < 3; ++ch) o[ch] = static_cast<std::uint8_t>(std::clamp(colour[ch] / alpha + 0.5, 0.0, 255.0));
      o[3] = static_cast<std::uint8_t>(std::clamp(alpha + 0.5, 0.0, 255.0));
    }
  }
  return out;
}

SDL_Texture* TurnedCopies::Make(const Key& key, const Look& look) {
  // Keyed without size, flips or angle, so a spinning picture is read back once and each new angle
  // is turned from the same pixels.
  Part& read = parts_[PartKey{look.texture, look.srcX, look.srcY, look.srcW, look.srcH}];
  if (read.pixels.empty()) read.pixels = ReadBack(renderer_, look);
  read.lastUsedFrame = frame_;
  const std::vector<std::uint8_t>& part = read.pixels;
  if (part.empty()) return nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(look.texture, &scale);
  const Extent e = ExtentOf(look);
  const std::vector<std::uint8_t> turned =
      Turn(part.data(), look.srcW, look.srcH, look, scale != SDL_ScaleModeNearest, e.w, e.h);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, turned.data(), e.w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const std::size_t bytes = turned.size();
  copies_[key] = Copy{texture, bytes, frame_};
  // Lets Forget return at once for textures that never had a copy.
  sources_.insert(look.texture);
  bytes_ += bytes;
  return texture;
}

// Makes the iterator invalid, so callers take the next one first.
void TurnedCopies::Drop(std::map<Key, Copy>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  copies_.erase(it);
}

void TurnedCopies::EndFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  // A copy last drawn in frame 10 is overdue from frame 611 and goes at the next sweep, frame 660.
  if (frame_ % kSweepFrames != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsedFrame > kUnusedFrames) Drop(it);
    it = next;
  }
  // Parts are stamped only when a copy is made from them, so they can go while their copies are
  // still drawn; a new angle then reads the part back again.
  std::erase_if(parts_, [&](const auto& p) { return frame_ - p.second.lastUsedFrame > kUnusedFrames; });
}

// Only compares the address. Were the entries left, a new texture given the same address would be
// drawn with the old picture's copies.
void TurnedCopies::Forget(SDL_Texture* texture) {
  if (sources_.erase(texture) == 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    if (it->first.texture == texture) Drop(it);
    it = next;
  }
  std::erase_if(parts_, [&](const auto& p) { return std::get<0>(p.first) == texture; });
}

}  // namespace engine
