#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// A picture in memory: width x height pixels, 8-bit RGBA, rows from the top.
// Loaded once from the assets (PNG, JPEG or SVG, rasterised at its own size)
// or decoded from bytes (pictures the game downloads); the renderer uploads
// it when it draws. Shared through shared_ptr; never changed once made.
class Texture {
 public:
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  // A texture asset by path ("Atlas/Texture/Common/backGround"); tries .png,
  // .jpg, .jpeg and .svg. Null when missing; a file that isn't a picture is
  // logged and null too. Cached.
  static std::shared_ptr<const Texture> Load(std::string_view path);
  // PNG or JPEG (or SVG) bytes; null (logged) when they are not a picture.
  static std::shared_ptr<const Texture> Decode(std::string_view bytes, std::string name = {});
  // Reads an image file outside the assets (atlas sprites use it).
  static std::shared_ptr<const Texture> ReadFile(const std::string& file, std::string name);

  // The picture as PNG bytes; empty when encoding failed (logged).
  std::string EncodePng() const;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  Color PixelAt(int x, int y) const;

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
