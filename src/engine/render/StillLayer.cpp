#include "engine/render/StillLayer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

StillLayer::~StillLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

namespace {
// Whether a thing of the layer above a lifted one covers any of its pixels
// (or the margin a redrawn area adds round them).
bool CoveredFromAbove(const std::vector<DamageTracker::Thing>& things, std::size_t lifted, std::size_t end,
                      const std::vector<std::size_t>& liftedSet) {
  const PixelRect reach = things[lifted].bounds.Grown(2 * DamageTracker::kMargin);
  for (std::size_t i = lifted + 1; i < end; ++i) {
    if (std::find(liftedSet.begin(), liftedSet.end(), i) != liftedSet.end()) continue;
    if (!things[i].bounds.Intersect(reach).Empty()) return true;
  }
  return false;
}
}  // namespace

StillLayer::Bottom StillLayer::Holds(const std::vector<DamageTracker::Thing>& things, int width, int height,
                                     std::uint64_t viewKey) const {
  if (held_.empty() || width != width_ || height != height_ || viewKey != viewKey_) return {};
  // The held things in their order; things the layer does not hold may have
  // come in among them since (a lap's score showing, a plane parked): they
  // are drawn over the layer like the lifted ones, unless something in the
  // layer above them covers them.
  Bottom now;
  std::size_t next = 0;
  std::size_t i = 0;
  for (std::size_t h = 0; h < held_.size(); ++h) {
    while (i < things.size() && things[i].id != held_[h].id && heldIds_.count(things[i].id) == 0) {
      now.lifted.push_back(i++);
    }
    const bool lifted = next < bottom_.lifted.size() && bottom_.lifted[next] == h;
    if (lifted) ++next;
    if (i == things.size() || things[i].id != held_[h].id) {
      // One the layer holds went (or moved): its pixels are in the layer,
      // unless it drew none (a score faded out before it is hidden).
      if (held_[h].drewNothing || lifted) continue;
      return {};
    }
    if (lifted) {
      now.lifted.push_back(i);
    } else if (things[i].look != held_[h].look || things[i].changesEveryFrame) {
      return {};
    }
    ++i;
  }
  now.count = i;
  if (now.lifted.size() > kMaxLifted + bottom_.lifted.size()) return {};
  for (std::size_t lifted : now.lifted) {
    if (CoveredFromAbove(things, lifted, now.count, now.lifted)) return {};
  }
  return now;
}

StillLayer::Bottom StillLayer::Settled(const std::vector<DamageTracker::Thing>& things) {
  Bottom bottom;
  for (std::size_t i = 0; i < things.size(); ++i) {
    const DamageTracker::Thing& thing = things[i];
    const bool settled = !thing.changesEveryFrame && thing.unchangedFrames >= kSettleFrames;
    const PixelRect& mine = thing.bounds;
    // A settled thing over a lifted one is lifted with it, to be drawn
    // after it as before.
    const bool covers = std::any_of(bottom.lifted.begin(), bottom.lifted.end(), [&](std::size_t lifted) {
      return !things[lifted].bounds.Grown(2 * DamageTracker::kMargin).Intersect(mine).Empty();
    });
    if (!settled || covers) {
      if (bottom.lifted.size() == kMaxLifted) break;
      bottom.lifted.push_back(i);
      continue;
    }
    bottom.count = i + 1;
  }
  // Changing things above the last settled one are not lifted: they are
  // drawn in their place over the layer anyway.
  while (!bottom.lifted.empty() && bottom.lifted.back() >= bottom.count) bottom.lifted.pop_back();
  if (bottom.lifted.size() == bottom.count) return {};
  return bottom;
}

bool StillLayer::Rebuild(const std::vector<DamageTracker::Thing>& things, const Bottom& bottom, int width,
                         int height, std::uint64_t viewKey, std::uint32_t pixelFormat,
                         const std::function<void()>& drawBottom) {
  Forget();
  ++rebuilds_;
  const std::size_t count = bottom.count;
  if (count == 0 || count > things.size()) return false;
  if (texture_ && (width != width_ || height != height_ || pixelFormat != format_)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    format_ = pixelFormat;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  drawBottom();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
  viewKey_ = viewKey;
  for (std::size_t i = 0; i < count; ++i) {
    held_.push_back({things[i].id, things[i].look, things[i].bounds.Empty()});
    heldIds_.insert(things[i].id);
  }
  bottom_ = bottom;
  return true;
}

void StillLayer::CopyInto(const PixelRect& part) const {
  const SDL_Rect rect{part.x, part.y, part.w, part.h};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_, &rect, &rect);
}

}  // namespace engine
