#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resource/PictureFile.h"

namespace engine {

// PNG written and read in one pass over whole buffers with libdeflate: the
// build's packed pages (8-bit RGBA, each row filtered, deflated at a fast
// level) decode about as fast as uncompressed rows, at a tenth of their size.
// Any PNG of 8-bit RGBA without interlacing is read this way; other kinds
// (palettes, 16 bits, interlaced) are left to the general decoder.
class PngCodec {
 public:
  // How rows are stored: as they are, or as the difference from the row
  // above (flat areas and soft gradients become runs of zeros).
  enum class RowFilter { None, Up };
  // The PNG bytes of a picture, deflated at `level` (1 fastest to 12).
  static std::string Encode(const Picture& picture, int level, RowFilter filter);
  // The picture, or nothing when the bytes are not a PNG of that kind (then
  // `unsupported` is set) or are broken (then `error` says why).
  static std::optional<Picture> Decode(std::string_view bytes, bool& unsupported, std::string& error);

  // The level the build packs pages at: chosen by measurement (see the
  // README), the smallest files that still decode at the speed of stored rows.
  static constexpr int kPageLevel = 1;
  static constexpr RowFilter kPageFilter = RowFilter::Up;
};

}  // namespace engine
