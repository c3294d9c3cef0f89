/*
 * Makes textures from pixels in memory or from an image file, and puts off decoding a file until
 * its pixels are needed. Load finds the file through a cache and hands it to ReadFile, which tries
 * to get by with the header alone. Pixels decodes one texture and DecodeTogether several; both
 * finish in Adopt, which stores the result or marks the failure. The pixels, flags and half-size
 * copy change even on const textures and have no lock, so worker threads only read files into
 * separate slots.
 */
#include "engine/resource/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/resource/PackedPicture.h"
#include "engine/resource/PictureFile.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
// Counts failed decodes as well as good ones. It is not atomic: Adopt raises it on its caller's
// thread, never on a decoding worker.
std::size_t g_fileDecodes = 0;

std::string BareName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The picture cut or widened to the size its header promised, so callers
// can trust Width() and Height().
std::vector<std::uint8_t> FitTo(const Picture& picture, int width, int height) {
  // The zero fill leaves any part the picture does not cover fully transparent. A 4x4 picture
  // fitted to 6x2 keeps its first two rows, 16 bytes each, and each row ends in 8 zero bytes.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
  const int w = std::min(width, picture.width), h = std::min(height, picture.height);
  for (int y = 0; y < h; ++y) {
    // Source and target rows have different lengths, so each side steps by its own width.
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

// With a readable header no pixel is touched, so damaged pixel data shows up only at the first
// Pixels call. The fallback result keeps no file: ReleasePixels leaves its pixels alone and
// HalfSize gives null.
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
    // The source must exist even when a packed copy does, because PackedFileFor compares the two.
    auto file = Resources::ResolveFile(p, {".png", ".jpg", ".jpeg", ".svg"});
    if (!file) return nullptr;
    if (auto packed = Resources::PackedFileFor(p, PackedPicture::kExtension, *file)) return ReadFile(*packed, BareName(p));
    return ReadFile(*file, BareName(p));
  });
}

// The reference points at the texture's own buffer, which ReleasePixels empties, so don't keep it
// across that call. After a failed decode the file is not tried again.
const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (rgba_.empty() && !file_.empty() && !failed_) {
    std::string error;
    auto picture = PictureFile::Read(file_, error);
    Adopt(std::move(picture), error);
  }
  return rgba_;
}

void Texture::Adopt(std::optional<Picture> picture, const std::string& error) const {
  ++g_fileDecodes;
  if (!picture) {
    failed_ = true;
    Log::Error("Picture file '" + file_.string() + "' " + error);
    return;
  }
  // The promised size wins over the decoded one, since callers may already have used Width and
  // Height.
  if (picture->width != width_ || picture->height != height_) {
    Log::Error("Picture file '" + file_.string() + "' is " + std::to_string(picture->width) + "x" +
               std::to_string(picture->height) + ", not the " + std::to_string(width_) + "x" +
               std::to_string(height_) + " its header gave");
    rgba_ = FitTo(*picture, width_, height_);
  } else {
    rgba_ = std::move(picture->rgba);
  }
}

void Texture::DecodeTogether(const std::vector<const Texture*>& textures) {
  std::vector<const Texture*> todo;
  for (const Texture* t : textures) {
    // Duplicates are dropped so that no file is decoded twice and Adopt runs once per texture.
    if (t && !t->file_.empty() && t->rgba_.empty() && !t->failed_ &&
        std::find(todo.begin(), todo.end(), t) == todo.end()) {
      todo.push_back(t);
    }
  }
  if (todo.size() < 2) return;  // the draw decodes a single one itself
  PictureFile::PrepareThreads();
  std::vector<std::optional<Picture>> pictures(todo.size());
  std::vector<std::string> errors(todo.size());
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0, which the clamp turns into 2. With 16 cores and 3 textures
  // it gives min(3, 4) = 3 workers.
  const std::size_t workers = std::min<std::size_t>(todo.size(), std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
  std::vector<std::thread> threads;
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      // The atomic counter gives each index to one worker, so the result slots need no lock.
      for (std::size_t i = next++; i < todo.size(); i = next++) pictures[i] = PictureFile::Read(todo[i]->file_, errors[i]);
    });
  }
  // The workers use this function's locals by reference, so all must end before the results are
  // read.
  for (auto& thread : threads) thread.join();
  for (std::size_t i = 0; i < todo.size(); ++i) todo[i]->Adopt(std::move(pictures[i]), errors[i]);
}

const Texture* Texture::HalfSize() const {
  if (!halfLooked_ && !file_.empty()) {
    // Set before the lookup, so a missing half-size file is looked for only once.
    halfLooked_ = true;
    const auto file = PictureFile::HalfSizeFile(file_);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      // Odd sizes round up: 5x3 becomes 3x2. The file's header is not read here; if its size
      // differs, Adopt fits the pixels. This texture owns the copy, so the returned pointer lives
      // no longer than it does.
      half_ = std::make_unique<Texture>(name_ + "@half", (width_ + 1) / 2, (height_ + 1) / 2, file);
    }
  }
  return half_.get();
}

// The answer outlives ReleasePixels, so asking again decodes nothing. A picture without pixels
// counts as not opaque, and that is remembered too.
bool Texture::IsOpaque() const {
  if (!opaque_) {
    const auto& rgba = Pixels();
    bool opaque = !rgba.empty();
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    opaque_ = opaque;
  }
  return *opaque_;
}

void Texture::ReleasePixels() const {
  if (file_.empty()) return;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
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
  // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace engine
