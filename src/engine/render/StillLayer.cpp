#include "engine/render/StillLayer.h"

#include <SDL.h>

namespace engine {

StillLayer::~StillLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

std::size_t StillLayer::Holds(const std::vector<DamageTracker::Thing>& things, int width, int height,
                              std::uint64_t viewKey) const {
  if (held_.empty() || width != width_ || height != height_ || viewKey != viewKey_ || things.size() < held_.size()) {
    return 0;
  }
  for (std::size_t i = 0; i < held_.size(); ++i) {
    const DamageTracker::Thing& thing = things[i];
    if (thing.id != held_[i].id || thing.look != held_[i].look || thing.changesEveryFrame) return 0;
  }
  return held_.size();
}

std::size_t StillLayer::Settled(const std::vector<DamageTracker::Thing>& things) {
  std::size_t count = 0;
  while (count < things.size() && !things[count].changesEveryFrame &&
         things[count].unchangedFrames >= kSettleFrames) {
    ++count;
  }
  return count;
}

bool StillLayer::Rebuild(const std::vector<DamageTracker::Thing>& things, std::size_t count, int width, int height,
                         std::uint64_t viewKey, std::uint32_t pixelFormat, const std::function<void()>& drawBottom) {
  held_.clear();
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
  for (std::size_t i = 0; i < count; ++i) held_.push_back({things[i].id, things[i].look});
  return true;
}

void StillLayer::CopyInto(const PixelRect& part) const {
  const SDL_Rect rect{part.x, part.y, part.w, part.h};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_, &rect, &rect);
}

}  // namespace engine
