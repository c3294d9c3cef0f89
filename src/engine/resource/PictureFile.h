#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Picture files as plain pixels (8-bit RGBA, rows from the top), without the
// engine's log or caches, so the build's atlas packer uses them too.
struct PictureSize {
  int width = 0;
  int height = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class PictureFile {
 public:
  // The size a picture file decodes to, read from its header (PNG) or its
  // root element (SVG, rasterised at its own size) without decoding it;
  // nothing for other formats or an unreadable header.
  static std::optional<PictureSize> ReadSize(const std::filesystem::path& file);
  // Decodes (rasterises) a PNG, JPEG, SVG or packed file; on failure `error` says why.
  // Safe on any thread once PrepareThreads has run on the main one.
  static std::optional<Picture> Read(const std::filesystem::path& file, std::string& error);
  // Loads the decoders, which SDL_image does lazily and not thread-safely.
  static void PrepareThreads();
  // Encoded bytes of a picture; on failure `error` says why.
  static std::optional<Picture> Decode(const std::string& bytes, std::string& error);
  static std::string EncodePng(const Picture& picture, std::string& error);
  // The picture at half its size (rounded up), each pixel the mean of (up
  // to) four, colours weighted by alpha so see-through neighbours do not
  // darken an edge.
  static Picture HalfSize(const Picture& picture);
  // Where the build keeps a picture's half-size copy ("page0.lz4" ->
  // "page0.half.lz4").
  static std::filesystem::path HalfSizeFile(const std::filesystem::path& file);
  static bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string& error);
  // A PNG whose pixel rows are stored, not compressed: what the build's
  // pages were before they were packed (the art benchmark's yardstick).
  static bool WriteStoredPng(const std::filesystem::path& file, const Picture& picture, std::string& error);
  // A packed picture (PackedPicture), as the build writes its pages; Read,
  // Decode and ReadSize know it by its extension and its header.
  static bool WritePacked(const std::filesystem::path& file, const Picture& picture, std::string& error);
};

}  // namespace engine
