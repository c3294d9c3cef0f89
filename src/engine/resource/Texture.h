#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct Picture;

// A picture: width x height pixels, 8-bit RGBA, rows from the top. Either
// made from pixels (pictures the game downloads, test pictures) or backed by
// a file of the assets, whose size is known from its header and whose pixels
// are decoded only when something first asks for them (the renderer, when
// it draws it), so a start reads no pixels. A file-backed picture may give
// its pixels up again (the renderer does once it holds its own copy); the
// next request decodes them anew. Shared through shared_ptr; what it shows
// never changes once made.
class Texture {
 public:
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  Texture(std::string name, int width, int height, std::filesystem::path file);

  // A texture asset by path ("Atlas/Texture/Common/backGround"); tries .png,
  // .jpg, .jpeg and .svg, and takes the build's packed copy of it where there
  // is one. Null when missing. Cached.
  static std::shared_ptr<const Texture> Load(std::string_view path);
  // PNG or JPEG (or SVG) bytes; null (logged) when they are not a picture.
  static std::shared_ptr<const Texture> Decode(std::string_view bytes, std::string name = {});
  // An image file outside the caches: file-backed when its header gives the
  // size, else decoded now (null, logged, when it is not a picture).
  static std::shared_ptr<const Texture> ReadFile(const std::filesystem::path& file, std::string name);

  // The picture as PNG bytes; empty when encoding failed (logged).
  std::string EncodePng() const;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Decodes a file-backed picture first when needed; a file that fails to
  // decode is logged once and gives no pixels (empty).
  const std::vector<std::uint8_t>& Pixels() const;
  Color PixelAt(int x, int y) const;

  bool IsFileBacked() const { return !file_.empty(); }
  // No pixel is see-through; worked out once (decoding if needed) and kept.
  bool IsOpaque() const;
  bool IsDecoded() const { return !rgba_.empty(); }
  // The build's half-size copy of a file-backed picture, when there is one
  // (file-backed too); null otherwise.
  const Texture* HalfSize() const;

  // Drops the pixels of a file-backed picture; others keep theirs.
  void ReleasePixels() const;
  // How many times file-backed pictures were decoded in this process.
  static std::size_t FileDecodes();
  // Decodes the file-backed pictures among these that have no pixels yet, on
  // several threads at once (a first frame that shows many pages); errors
  // are logged here, on the calling thread.
  static void DecodeTogether(const std::vector<const Texture*>& textures);

 private:
  // Takes what decoding the file gave (on the thread that owns the texture).
  void Adopt(std::optional<Picture> picture, const std::string& error) const;

  std::string name_;
  int width_;
  int height_;
  std::filesystem::path file_;
  mutable std::vector<std::uint8_t> rgba_;
  mutable bool failed_ = false;
  mutable bool halfLooked_ = false;
  mutable std::optional<bool> opaque_;
  mutable std::unique_ptr<Texture> half_;
};

}  // namespace engine
