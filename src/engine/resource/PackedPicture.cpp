/*
 * Packs RGBA pixels into one LZ4 block behind a fixed 16-byte header and unpacks them again.
 * Encode writes the magic, the two sides and the block; ReadSize checks and reads that header
 * alone, and Decode goes through it before it allocates or decompresses anything. The cap on a
 * side keeps the byte counts in Decode within the int sizes that LZ4 takes.
 */
#include "engine/resource/PackedPicture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The length is given because the last byte is a NUL, which a plain literal conversion would drop.
constexpr std::string_view kMagic("SKYPIX\x01\x00", 8);
// A side longer than this is a broken header, not a picture of the game.
constexpr std::uint32_t kMaxSide = 1u << 14;

void PutLittleEndian(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

// `substr` clamps to what is there, so input shorter than the magic compares unequal instead of
// throwing.
bool PackedPicture::IsPacked(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

std::optional<PictureSize> PackedPicture::ReadSize(std::string_view header) {
  if (header.size() < kHeaderSize || !IsPacked(header)) return std::nullopt;
  const std::uint32_t w = LittleEndian(header, 8), h = LittleEndian(header, 12);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::string PackedPicture::Encode(const Picture& picture) {
  std::string out(kMagic);
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.width));
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.height));
  const int size = static_cast<int>(picture.rgba.size());
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(LZ4_compressBound(size)));
  // The high-compression encoder: slower to pack (the build does it once),
  // smaller and no slower to decode.
  const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(picture.rgba.data()), out.data() + start, size,
                                     static_cast<int>(out.size() - start), LZ4HC_CLEVEL_DEFAULT);
  out.resize(start + static_cast<std::size_t>(packed > 0 ? packed : 0));
  return out;
}

std::optional<Picture> PackedPicture::Decode(std::string_view bytes, std::string& error) {
  const auto size = ReadSize(bytes);
  if (!size) {
    error = IsPacked(bytes) ? "has a broken header" : "is not a packed picture";
    return std::nullopt;
  }
  // With both sides at most 16384 the buffer is at most 16384 * 16384 * 4 = 2^30 bytes, which
  // still fits the int casts below.
  Picture picture{size->width, size->height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(size->width) * size->height * 4)};
  const std::string_view block = bytes.substr(kHeaderSize);
  if (block.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "is too large";
    return std::nullopt;
  }
  const int produced = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(picture.rgba.data()),
                                           static_cast<int>(block.size()), static_cast<int>(picture.rgba.size()));
  // LZ4 returns a negative number for a malformed block and a smaller count for one that ends
  // early, so one comparison with the size from the header catches both.
  if (produced != static_cast<int>(picture.rgba.size())) {
    error = "has broken or cut-short pixel data";
    return std::nullopt;
  }
  return picture;
}

}  // namespace engine
