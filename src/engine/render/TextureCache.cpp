/*
 * Makes the SDL textures for engine pictures and rendered text runs and keeps them, with the
 * opened fonts, in maps. Get and GetText stamp what they find with the current frame and create
 * what they miss on the spot. EndFrame moves the frame count on and drops entries by those stamps,
 * or because their engine texture is gone. opaque_ holds bare pointers to textures owned by
 * textures_, so a picture has to leave both together.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/PictureFile.h"
#include "engine/resource/Texture.h"

namespace engine {

// Goes round Destroy, so onDestroy_ is not told: SceneRenderer declares its turned copies after
// its cache, and members declared later are destroyed first.
TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// The callback runs before the texture goes, while its address still belongs to it. Null comes
// from text runs that could not be rendered.
void TextureCache::Destroy(SDL_Texture* texture) {
  if (!texture) return;
  if (onDestroy_) onDestroy_(texture);
  SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  auto it = textures_.find(texture.get());
  if (it != textures_.end()) {
    // The key is a bare address, which says nothing about whether the object is still the same
    // one; the weak pointer does.
    if (it->second.source.lock() == texture) {
      it->second.lastUsedFrame = frame_;
      return it->second.texture;
    }
    // A later texture may get this address from SDL and would then pass for opaque.
    opaque_.erase(it->second.texture);
    Destroy(it->second.texture);  // an old texture's address reused
    textures_.erase(it);
  }
  // At half size, the build's half-size copy where there is one.
  const Texture* source = half_ && texture->HalfSize() ? texture->HalfSize() : texture.get();
  const auto& pixels = source->Pixels();
  int width = source->Width(), height = source->Height();
  // Four bytes a pixel are needed, 20000 for a picture of 100x50. With fewer, nothing is stored,
  // so the next call tries again.
  if (pixels.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
  Picture halved;
  // Halved here only when the picture brought no half-size copy. One that is a single pixel wide
  // or high uploads at full size.
  if (half_ && source == texture.get() && width >= 2 && height >= 2) {
    halved = PictureFile::HalfSize(Picture{width, height, pixels});
    width = halved.width;
    height = halved.height;
  }
  const std::uint8_t* data = halved.rgba.empty() ? pixels.data() : halved.rgba.data();
  const bool opaque = source->IsOpaque();
  // Pictures are kept in the channel order of a desktop window's own
  // pixels: without see-through pixels the software renderer copies them
  // row by row, and it blends the others without reordering each pixel.
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(width) * height * 4);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, data, width * 4, format, converted.data(), width * 4);
  data = converted.data();
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error(std::string("Couldn't create a texture for '") + texture->Name() + "': " + SDL_GetError());
    return nullptr;
  }
  ++created_;
  uploadedBytes_ += static_cast<std::size_t>(width) * height * 4;
  SDL_UpdateTexture(t, nullptr, data, width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Keyed by the caller's texture even when the half-size copy supplied the pixels, since that is
  // what the next Get looks up.
  textures_[texture.get()] = Entry{texture, t, frame_, texture->IsFileBacked()};
  if (opaque) opaque_.insert(t);
  source->ReleasePixels();
  texture->ReleasePixels();
  return t;
}

// Every pointer handed out earlier is dead after a change. The opened fonts stay.
void TextureCache::SetHalfSize(bool half) {
  if (half == half_) return;
  half_ = half;
  for (auto& [key, e] : textures_) Destroy(e.texture);
  textures_.clear();
  opaque_.clear();
  for (auto& [key, text] : texts_) {
    Destroy(text.texture);
  }
  texts_.clear();
}

// One face per style and outline, set once: changing a font's style or
// outline empties its glyph cache, and the next text would load, hint and
// draw each of its glyphs anew.
TTF_Font* TextureCache::Font(const std::string& file, int size, bool bold, int outline) {
  const auto key = std::make_tuple(file, size, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) {
    Log::Error("Couldn't open the font '" + file + "'");
  } else {
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  // A failed open is kept as null too, so a missing file is tried and logged once rather than at
  // each text.
  fonts_[key] = font;
  return font;
}

TextureCache::TextTexture TextureCache::GetText(const std::string& fontFile, int size, bool bold, int outline,
                                                 const std::string& utf8) {
  const auto key = std::make_tuple(fontFile, size, bold, outline, utf8);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsedFrame = frame_;
    return it->second;
  }
  TextTexture result;
  result.lastUsedFrame = frame_;
  TTF_Font* font = size > 0 && !utf8.empty() ? Font(fontFile, size, bold, outline) : nullptr;
  if (font) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
      result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      result.width = surface->w;
      result.height = surface->h;
      SDL_FreeSurface(surface);
      if (result.texture) {
        ++created_;
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
      }
    }
  }
  // Empty or failed runs are kept as well, with a null texture, so they are not rendered again
  // until they have gone unused long enough for EndFrame to drop them.
  texts_[key] = result;
  return result;
}

void TextureCache::EndFrame() {
  constexpr std::size_t kUnusedTextFrames = 120;
  constexpr std::size_t kUnusedPictureFrames = 600;
  ++frame_;
  // Decoding left large buffers behind; hand the freed memory back to the
  // system rather than keep it resident.
  if (uploadedBytes_ > kTrimAfterBytes) {
    malloc_trim(0);
    uploadedBytes_ = 0;
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    const bool unused = it->second.fileBacked && frame_ - it->second.lastUsedFrame > kUnusedPictureFrames;
    if (it->second.source.expired() || unused) {
      opaque_.erase(it->second.texture);
      Destroy(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A run last used in frame 10 stays through frame 130 and goes when the count reaches 131.
    if (frame_ - it->second.lastUsedFrame > kUnusedTextFrames) {
      Destroy(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
