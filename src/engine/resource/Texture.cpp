#include "engine/resource/Texture.h"

#include <SDL.h>
#include <SDL_image.h>


#include "engine/core/Log.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
std::shared_ptr<const Texture> FromSurface(SDL_Surface* loaded, std::string name) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Picture '" + name + "' can't be converted: " + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<const Texture>(std::move(name), rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

// A write-only SDL stream that appends to a string.
SDL_RWops* StringWriter(std::string& target) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &target;
  rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes, std::string name) {
  if (bytes.empty()) {
    Log::Error("Picture '" + name + "' is empty");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    Log::Error("Picture '" + name + "' can't be decoded: " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(loaded, std::move(name));
}

std::shared_ptr<const Texture> Texture::ReadFile(const std::string& file, std::string name) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::Error("Picture file '" + file + "' can't be read: " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(loaded, std::move(name));
}

std::shared_ptr<const Texture> Texture::Load(std::string_view path) {
  static ResourceCache<const Texture> cache;
  return cache.Get(path, [](std::string_view p) -> std::shared_ptr<const Texture> {
    auto file = Resources::ResolveFile(p, {".png", ".jpg", ".jpeg", ".svg"});
    if (!file) return nullptr;
    const auto slash = p.rfind('/');
    return ReadFile(file->string(), std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)));
  });
}

std::string Texture::EncodePng() const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Picture '" + name_ + "' can't be encoded: " + SDL_GetError());
    return {};
  }
  std::string out;
  SDL_RWops* rw = StringWriter(out);
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    Log::Error("Picture '" + name_ + "' can't be encoded: " + IMG_GetError());
    out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

Color Texture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return Color::FromBytes(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]);
}

}  // namespace engine
