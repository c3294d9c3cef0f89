/*
 * Writes and reads 8-bit RGBA PNGs in whole buffers, with libdeflate doing the compression and
 * checksums. Encode filters the rows, deflates them in one go and wraps them in chunks. Decode
 * walks the chunks, gathers the compressed data, inflates it once and then undoes the filters from
 * the top row down. A kind of PNG it does not handle is flagged through `unsupported` with `error`
 * untouched, so a caller can tell it from a damaged file.
 */
#include "engine/resource/PngCodec.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typed = out.size();
  out.append(type, 4);
  out.append(data);
  // The checksum starts at the type letters and leaves out the length before them, and it is taken
  // before its own four bytes are appended.
  const std::uint32_t crc = libdeflate_crc32(0, out.data() + typed, out.size() - typed);
  PutBigEndian(out, crc);
}

// Frees the libdeflate handle on every way out of the function. It must not be copied, since both
// copies would free the same handle.
struct Compressor {
  libdeflate_compressor* c;
  ~Compressor() { libdeflate_free_compressor(c); }
};
struct Decompressor {
  libdeflate_decompressor* d;
  ~Decompressor() { libdeflate_free_decompressor(d); }
};

// Picks whichever of left, above and upper left is nearest to a + b - c. For 50, 60 and 50 the
// estimate is 60, so 60 is returned. Ties go to left, then above; that order is part of the PNG
// format, and changing it would garble rows.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Undoes one row's filter in place; `above` is the row decoded before (zeros
// for the first).
bool Unfilter(std::uint8_t type, std::uint8_t* row, const std::uint8_t* above, std::size_t bytes) {
  constexpr std::size_t kPixel = 4;
  switch (type) {
    case 0: return true;
    case 1:
      // The first pixel has no left neighbour and stays as stored. The loop must run forwards,
      // because each byte builds on the restored one four places back.
      for (std::size_t i = kPixel; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - kPixel]);
      return true;
    case 2:
      for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < bytes; ++i) {
        const int left = i >= kPixel ? row[i - kPixel] : 0;
        // The sum is taken as int, so 255 and 255 average to 255 instead of wrapping first.
        row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < bytes; ++i) {
        const int left = i >= kPixel ? row[i - kPixel] : 0, upLeft = i >= kPixel ? above[i - kPixel] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + Paeth(left, above[i], upLeft));
      }
      return true;
    default: return false;
  }
}

}  // namespace

std::string PngCodec::Encode(const Picture& picture, int level, RowFilter filter) {
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  const std::size_t height = static_cast<std::size_t>(picture.height);
  const bool up = filter == RowFilter::Up;
  // Each row has one extra byte in front for its filter type.
  std::string rows((rowBytes + 1) * height, '\0');
  for (std::size_t y = 0; y < height; ++y) {
    char* out = rows.data() + (rowBytes + 1) * y;
    const std::uint8_t* row = picture.rgba.data() + rowBytes * y;
    // The top row has nothing above it and is stored unfiltered even with RowFilter::Up.
    const bool differs = up && y > 0;
    out[0] = differs ? 2 : 0;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Differences wrap modulo 256: 3 below 5 is stored as 254, and Unfilter gets back 254 + 5 =
      // 259, which is 3 again.
      out[1 + i] = static_cast<char>(differs ? static_cast<std::uint8_t>(row[i] - row[i - rowBytes]) : row[i]);
    }
  }
  Compressor compressor{libdeflate_alloc_compressor(level)};
  // Sized for the worst case, then cut to the length actually written.
  std::string zlib(libdeflate_zlib_compress_bound(compressor.c, rows.size()), '\0');
  zlib.resize(libdeflate_zlib_compress(compressor.c, rows.data(), rows.size(), zlib.data(), zlib.size()));

  std::string png(kSignature);
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", "");
  return png;
}

std::optional<Picture> PngCodec::Decode(std::string_view bytes, bool& unsupported, std::string& error) {
  unsupported = false;
  // 25 is a whole IHDR chunk: 4 of length, 4 of type, 13 of data and 4 of checksum.
  if (bytes.size() < kSignature.size() + 25 || bytes.substr(0, kSignature.size()) != kSignature) {
    unsupported = true;
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t at = kSignature.size();
  Picture picture;
  std::string zlib;
  bool headerSeen = false, ended = false;
  while (!ended) {
    // 12 is what a chunk takes besides its data. This check has to come before the subtraction
    // below, which would otherwise wrap.
    if (at + 12 > bytes.size()) {
      error = "is cut short";
      return std::nullopt;
    }
    const std::uint32_t length = BigEndian(data + at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > bytes.size() - at - 12) {
      error = "is cut short";
      return std::nullopt;
    }
    const unsigned char* body = data + at + 8;
    if (type == "IHDR") {
      if (length != 13) {
        error = "has a broken header";
        return std::nullopt;
      }
      picture.width = static_cast<int>(BigEndian(body));
      picture.height = static_cast<int>(BigEndian(body + 4));
      // 8 bits, RGBA, deflate, adaptive filters, no interlace: anything else
      // goes to the general decoder.
      if (body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0) {
        unsupported = true;
        return std::nullopt;
      }
      // A side of 2^31 or more turns negative in the cast above, so the test for zero or less
      // catches it too.
      if (picture.width <= 0 || picture.height <= 0 || picture.width > (1 << 16) || picture.height > (1 << 16)) {
        error = "has a broken header";
        return std::nullopt;
      }
      headerSeen = true;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks at arbitrary points, so they are
      // joined before inflating. Chunks of other types are skipped.
      zlib.append(reinterpret_cast<const char*>(body), length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!headerSeen || zlib.empty()) {
    error = "has no picture data";
    return std::nullopt;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  const std::size_t height = static_cast<std::size_t>(picture.height);
  std::vector<std::uint8_t> rows((rowBytes + 1) * height);
  Decompressor decompressor{libdeflate_alloc_decompressor()};
  std::size_t produced = 0;
  // Given a place for the count, libdeflate also reports success when the output is shorter than
  // the buffer, hence the separate comparison.
  if (libdeflate_zlib_decompress(decompressor.d, zlib.data(), zlib.size(), rows.data(), rows.size(), &produced) !=
          LIBDEFLATE_SUCCESS ||
      produced != rows.size()) {
    error = "has broken picture data";
    return std::nullopt;
  }
  picture.rgba.resize(rowBytes * height);
  const std::vector<std::uint8_t> zeros(rowBytes, 0);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = picture.rgba.data() + rowBytes * y;
    std::memcpy(row, rows.data() + (rowBytes + 1) * y + 1, rowBytes);
    // Rows are restored top down because the filters refer to the finished row above, not to its
    // stored form.
    if (!Unfilter(rows[(rowBytes + 1) * y], row, y == 0 ? zeros.data() : row - rowBytes, rowBytes)) {
      error = "has a row with an unknown filter";
      return std::nullopt;
    }
  }
  return picture;
}

}  // namespace engine
