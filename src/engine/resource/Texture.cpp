#include "engine/resource/Texture.h"

#include "engine/core/Log.h"
#include "engine/resource/PictureFile.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
std::size_t g_fileDecodes = 0;

std::string BareName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The picture cut or widened to the size its header promised, so callers
// can trust Width() and Height().
std::vector<std::uint8_t> FitTo(const Picture& picture, int width, int height) {
  if (picture.width == width && picture.height == height) return picture.rgba;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
  const int w = std::min(width, picture.width), h = std::min(height, picture.height);
  for (int y = 0; y < h; ++y) {
    const auto from = picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * picture.width * 4;
    std::copy(from, from + w * 4, out.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
  }
  return out;
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

Texture::Texture(std::string name, int width, int height, std::filesystem::path file)
    : name_(std::move(name)), width_(width), height_(height), file_(std::move(file)) {}

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes, std::string name) {
  std::string error;
  auto picture = PictureFile::Decode(std::string(bytes), error);
  if (!picture) {
    Log::Error("Picture '" + name + "' " + error);
    return nullptr;
  }
  return std::make_shared<const Texture>(std::move(name), picture->width, picture->height, std::move(picture->rgba));
}

std::shared_ptr<const Texture> Texture::ReadFile(const std::filesystem::path& file, std::string name) {
  if (auto size = PictureFile::ReadSize(file)) {
    return std::make_shared<const Texture>(std::move(name), size->width, size->height, file);
  }
  std::string error;
  auto picture = PictureFile::Read(file, error);
  if (!picture) {
    Log::Error("Picture file '" + file.string() + "' " + error);
    return nullptr;
  }
  return std::make_shared<const Texture>(std::move(name), picture->width, picture->height, std::move(picture->rgba));
}

std::shared_ptr<const Texture> Texture::Load(std::string_view path) {
  static ResourceCache<const Texture> cache;
  return cache.Get(path, [](std::string_view p) -> std::shared_ptr<const Texture> {
    auto file = Resources::ResolveFile(p, {".png", ".jpg", ".jpeg", ".svg"});
    if (!file) return nullptr;
    if (auto packed = Resources::PackedFileFor(p, ".png", *file)) return ReadFile(*packed, BareName(p));
    return ReadFile(*file, BareName(p));
  });
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (rgba_.empty() && !file_.empty() && !failed_) {
    ++g_fileDecodes;
    std::string error;
    auto picture = PictureFile::Read(file_, error);
    if (!picture) {
      failed_ = true;
      Log::Error("Picture file '" + file_.string() + "' " + error);
    } else {
      if (picture->width != width_ || picture->height != height_) {
        Log::Error("Picture file '" + file_.string() + "' is " + std::to_string(picture->width) + "x" +
                   std::to_string(picture->height) + ", not the " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " its header gave");
      }
      rgba_ = FitTo(*picture, width_, height_);
    }
  }
  return rgba_;
}

void Texture::ReleasePixels() const {
  if (file_.empty()) return;
  std::vector<std::uint8_t>().swap(rgba_);
}

std::size_t Texture::FileDecodes() { return g_fileDecodes; }

std::string Texture::EncodePng() const {
  std::string error;
  std::string png = PictureFile::EncodePng(Picture{width_, height_, Pixels()}, error);
  if (png.empty()) Log::Error("Picture '" + name_ + "' " + error);
  return png;
}

Color Texture::PixelAt(int x, int y) const {
  const auto& rgba = Pixels();
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || rgba.empty()) return Color::Clear();
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace engine
