#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resource/PictureFile.h"

namespace engine {

// The build's packed pictures (atlas pages, pictures rasterised ahead): the
// raw RGBA rows as one LZ4 block behind a 16-byte header ("SKYPIX", a
// version byte and a spare one, then width and height as 32-bit little-endian
// numbers). About a sixteenth of the raw size on disk, and decoded several
// times faster than a PNG with stored rows (see the README's figures).
class PackedPicture {
 public:
  static constexpr std::string_view kExtension = ".lz4";
  static constexpr std::size_t kHeaderSize = 16;

  static std::string Encode(const Picture& picture);
  // Nothing when the bytes are not a packed picture or are broken; `error`
  // says which.
  static std::optional<Picture> Decode(std::string_view bytes, std::string& error);
  // The size its header gives; nothing when `header` is not one.
  static std::optional<PictureSize> ReadSize(std::string_view header);
  static bool IsPacked(std::string_view bytes);
};

}  // namespace engine
