#include "engine/resource/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<Picture> FromSurface(SDL_Surface* loaded, std::string& error) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("can't be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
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

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The number of a length attribute of the SVG root ("140", "140px");
// nothing for relative units, which depend on a viewport.
std::optional<float> SvgLength(const std::string& root, const std::string& attribute) {
  for (std::size_t at = root.find(attribute); at != std::string::npos; at = root.find(attribute, at + 1)) {
    const char before = at > 0 ? root[at - 1] : ' ';
    if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
    std::size_t p = at + attribute.size();
    while (p < root.size() && root[p] == ' ') ++p;
    if (p >= root.size() || root[p] != '=') continue;
    ++p;
    while (p < root.size() && root[p] == ' ') ++p;
    if (p >= root.size() || (root[p] != '"' && root[p] != '\'')) return std::nullopt;
    const char quote = root[p++];
    const std::size_t end = root.find(quote, p);
    if (end == std::string::npos) return std::nullopt;
    const std::string value = root.substr(p, end - p);
    char* rest = nullptr;
    const float number = std::strtof(value.c_str(), &rest);
    const std::string unit = rest ? std::string(rest) : std::string();
    if (rest == value.c_str() || !(unit.empty() || unit == "px") || number <= 0.0f) return std::nullopt;
    return number;
  }
  return std::nullopt;
}

std::optional<PictureSize> ReadSvgSize(std::ifstream& in) {
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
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
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kPng, kPng + 8, header) || std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t w = BigEndian(header + 16), h = BigEndian(header + 20);
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<Picture> PictureFile::Read(const fs::path& file, std::string& error) {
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
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("can't be decoded: ") + IMG_GetError();
    return std::nullopt;
  }
  return FromSurface(loaded, error);
}

std::string PictureFile::EncodePng(const Picture& picture, std::string& error) {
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
    out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

bool PictureFile::WritePng(const fs::path& file, const Picture& picture, std::string& error) {
  const std::string png = EncodePng(picture, error);
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (!out) {
    error = "can't be written to " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
