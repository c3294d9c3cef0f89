/*
 * Turns picture files and in-memory bytes into RGBA pixels and back. Read and Decode send packed
 * data to PackedPicture and the rest through SDL_image, whose surface ends in FromSurface as
 * tightly packed rows; ReadSize looks only at the leading bytes. The writers build the whole file
 * in a string and hand it to WriteBytes, EncodePng going through SDL_image and WriteStoredPng
 * assembling its chunks by hand. Read, Decode and the writers report failure by an empty or false
 * result with the reason in `error`; ReadSize gives no reason.
 */
#include "engine/resource/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/resource/PackedPicture.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Takes ownership of `loaded` and frees it on every path, so callers must not touch the surface
// afterwards. A surface already in RGBA32 is used as it is; otherwise the converted copy replaces
// it.
std::optional<Picture> FromSurface(SDL_Surface* loaded, std::string& error) {
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the null check, so a failed conversion does not leak the source.
    SDL_FreeSurface(loaded);
  }
  if (!rgba) {
    error = std::string("can't be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  // SDL requires the lock before `pixels` is read on surfaces that need it, such as RLE-encoded
  // ones.
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by `pitch`, which may include padding, and copied at width * 4 bytes, so
    // the result has no gaps between rows.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return picture;
}

// A write-only SDL stream that appends to a string.
SDL_RWops* StringWriter(std::string& target) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream only borrows the string, which has to outlive it. The callbacks below capture
  // nothing, as SDL takes plain function pointers, and so reach the string through this field.
  rw->hidden.unknown.data1 = &target;
  rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  // The requested offset is ignored: the position reported is the end, where the next write lands.
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Frees the stream alone; the string and its bytes stay with the caller.
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The number of a length attribute of the SVG root ("140", "140px");
// nothing for relative units, which depend on a viewport.
std::optional<float> SvgLength(const std::string& root, const std::string& attribute) {
  for (std::size_t at = root.find(attribute); at != std::string::npos; at = root.find(attribute, at + 1)) {
    // The match must start a word, so "stroke-width" is passed over when looking for "width": the
    // character before it is '-'.
    const char before = at > 0 ? root[at - 1] : ' ';
    if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
    std::size_t p = at + attribute.size();
    while (p < root.size() && root[p] == ' ') ++p;
    // The name without an '=' after it is part of something longer or a stray word, so the search
    // goes on. Once the '=' is found, a bad value ends the search with nothing.
    if (p >= root.size() || root[p] != '=') continue;
    ++p;
    while (p < root.size() && root[p] == ' ') ++p;
    if (p >= root.size() || (root[p] != '"' && root[p] != '\'')) return std::nullopt;
    const char quote = root[p++];
    const std::size_t end = root.find(quote, p);
    if (end == std::string::npos) return std::nullopt;
    const std::string value = root.substr(p, end - p);
    char* rest = nullptr;
    // `rest` points behind the number and what remains is the unit: "140px" gives 140 and "px",
    // while "50%" leaves "%" and is refused. If `rest` has not moved, there was no number at all.
    const float number = std::strtof(value.c_str(), &rest);
    const std::string unit = rest ? std::string(rest) : std::string();
    if (rest == value.c_str() || !(unit.empty() || unit == "px") || number <= 0.0f) return std::nullopt;
    return number;
  }
  return std::nullopt;
}

// Table-driven CRC-32 as PNG uses it, low bit first. The inversion on entry undoes the one on
// exit, so passing an earlier result as `crc` continues over a further piece of data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  // Built once, on the first call; each entry is the effect of shifting one byte value through the
  // polynomial.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length field counts the data only, but the checksum covers the four type letters as well,
// which is why the two are joined first.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian(out, Crc32(reinterpret_cast<const std::uint8_t*>(typed.data()), typed.size()));
}

bool WriteBytes(const fs::path& file, const std::string& bytes, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // A failed open leaves the stream in its fail state, where writing does nothing, so the check
  // below reports that case too.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = "can't be written to " + file.string();
    return false;
  }
  return true;
}

std::optional<PictureSize> ReadSvgSize(std::ifstream& in) {
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer makes the read fail but still delivers its bytes; `gcount` says
  // how many are real. The root tag has to end within these 4096 bytes, or no size is given.
  head.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t start = head.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = head.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  const std::string root = head.substr(start, end - start);
  const auto w = SvgLength(root, "width");
  const auto h = SvgLength(root, "height");
  if (!w || !h) return std::nullopt;
  // SDL_image rasterises at the root's size, rounded up.
  return PictureSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}
}  // namespace

std::optional<PictureSize> PictureFile::ReadSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string ext = file.extension().string();
  if (ext == ".svg" || ext == ".SVG") return ReadSvgSize(in);
  if (ext == PackedPicture::kExtension) {
    std::string header(PackedPicture::kHeaderSize, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
    return PackedPicture::ReadSize(header);
  }
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of type at offset
  // 12, then width at 16 and height at 20.
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kPng, kPng + 8, header) || std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t w = BigEndian(header + 16), h = BigEndian(header + 20);
  // Zero or more than 65536 on either side is refused, which also keeps the casts to int in range.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

Picture PictureFile::HalfSize(const Picture& picture) {
  const int width = picture.width, height = picture.height;
  // Rounding up keeps the last column and row of odd sizes: a width of 5 gives 3.
  const int w = (width + 1) / 2, h = (height + 1) / 2;
  Picture out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned sum[3] = {0, 0, 0}, alpha = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Past the edge the last pixel is used again. At width 5, x = 2 samples columns 4 and 5,
          // and 5 is clamped to 4, so the mean is always over four samples.
          const int sx = std::min(2 * x + dx, width - 1), sy = std::min(2 * y + dy, height - 1);
          const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(sy) * width + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          alpha += p[3];
        }
      }
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      // Dividing by the summed alpha undoes the weighting, with half of it added to round. A red
      // of 200 at alpha 255 beside three clear pixels gives 51000 / 255 = 200, not 50. When all
      // four are clear there is nothing to divide by and the colour becomes 0.
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(alpha ? (sum[c] + alpha / 2) / alpha : 0);
      // Alpha itself is a plain rounded mean: 255 and three zeros give (255 + 2) / 4 = 64.
      o[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
    }
  }
  return out;
}

fs::path PictureFile::HalfSizeFile(const fs::path& file) {
  fs::path half = file;
  // The original extension stays last, because Read and ReadSize choose the decoder by it.
  half.replace_extension(".half" + file.extension().string());
  return half;
}

void PictureFile::PrepareThreads() {
  // The static's initialiser runs once however often this is called; the comma drops the result of
  // IMG_Init, so a decoder that fails to load is not reported here.
  static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)ready;
}

std::optional<Picture> PictureFile::Read(const fs::path& file, std::string& error) {
  if (file.extension() == PackedPicture::kExtension) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "can't be read: " + file.string() + " can't be opened";
      return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = PackedPicture::Decode(bytes, error);
    // PackedPicture's messages are only the end of a sentence ("is not a packed picture"), so the
    // file name is put before them.
    if (!picture) error = "can't be read: " + file.string() + " " + error;
    return picture;
  }
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    error = std::string("can't be read: ") + IMG_GetError();
    return std::nullopt;
  }
  return FromSurface(loaded, error);
}

std::optional<Picture> PictureFile::Decode(const std::string& bytes, std::string& error) {
  if (bytes.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  // There is no file name here, so packed data is told by its magic, whereas Read goes by the
  // extension.
  if (PackedPicture::IsPacked(bytes)) return PackedPicture::Decode(bytes, error);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream whether or not loading works. The stream reads straight
  // from `bytes` without copying them.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("can't be decoded: ") + IMG_GetError();
    return std::nullopt;
  }
  return FromSurface(loaded, error);
}

std::string PictureFile::EncodePng(const Picture& picture, std::string& error) {
  // The surface wraps the picture's own pixels instead of copying them, and freeing it leaves them
  // alone. The cast is needed because SDL takes a non-const pointer; saving only reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                            picture.width, picture.height, 32, picture.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("can't be encoded: ") + SDL_GetError();
    return {};
  }
  std::string out;
  SDL_RWops* rw = StringWriter(out);
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    error = std::string("can't be encoded: ") + IMG_GetError();
    // Drops bytes written before the failure: WritePng takes an empty string as the sign of an
    // error.
    out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

bool PictureFile::WriteStoredPng(const fs::path& file, const Picture& picture, std::string& error) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  // Rows behind a "no filter" byte, in deflate's stored blocks.
  std::string rows;
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  rows.reserve((rowBytes + 1) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back('\0');
    rows.append(reinterpret_cast<const char*>(picture.rgba.data()) + rowBytes * static_cast<std::size_t>(y), rowBytes);
  }
  std::string zlib("\x78\x01", 2);
  // A stored block holds its length in 16 bits, so 65535 is the most it can carry. Rows of 100000
  // bytes become blocks of 65535 and 34465.
  constexpr std::size_t kBlock = 65535;
  for (std::size_t at = 0; at < rows.size() || at == 0; at += kBlock) {
    const std::size_t size = std::min(kBlock, rows.size() - at);
    // Each block starts with a byte that is 1 on the last one, then the length and its complement,
    // low byte first. The `at == 0` test and the break let empty rows still produce one final
    // block.
    zlib.push_back(at + size >= rows.size() ? '\x01' : '\x00');
    zlib.push_back(static_cast<char>(size & 0xff));
    zlib.push_back(static_cast<char>(size >> 8));
    zlib.push_back(static_cast<char>(~size & 0xff));
    zlib.push_back(static_cast<char>((~size >> 8) & 0xff));
    zlib.append(rows, at, size);
    if (rows.empty()) break;
  }
  // Adler-32 over the uncompressed rows, which closes a zlib stream; unlike the block lengths it
  // is written high byte first.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : rows) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(zlib, (b << 16) | a);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", "");
  return WriteBytes(file, png, error);
}

bool PictureFile::WritePacked(const fs::path& file, const Picture& picture, std::string& error) {
  return WriteBytes(file, PackedPicture::Encode(picture), error);
}

bool PictureFile::WritePng(const fs::path& file, const Picture& picture, std::string& error) {
  const std::string png = EncodePng(picture, error);
  return !png.empty() && WriteBytes(file, png, error);
}

}  // namespace engine
