#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Texture.h"

namespace engine {

// One picture of an atlas with its pixel size and the borders a sliced
// sprite keeps unstretched (pixels from each edge).
struct SpriteData {
  std::string name;
  int width = 0;
  int height = 0;
  int borderLeft = 0;
  int borderBottom = 0;
  int borderRight = 0;
  int borderTop = 0;
  std::shared_ptr<const Texture> texture;

  bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

// A named set of sprites. On disk an atlas is a folder of PNG/SVG files
// (each rasterised once at its own size); a sprite's name is its path inside
// the folder without the extension, so names may hold '/' and spaces. An
// optional "atlas.json" in the folder lists sprites first, in its order, with
// their borders:
//   { "sprites": [ { "name": "button bg", "border": [12, 12, 12, 12] } ] }
// Files it does not list follow in name order, so the order is stable. The
// atlas keeps its bare name ("PlaneAtlas" for "Atlas/Common/PlaneAtlas").
class Atlas {
 public:
  explicit Atlas(std::string name) : name_(std::move(name)) {}

  // Null when the folder is missing. Cached.
  static std::shared_ptr<const Atlas> Load(std::string_view path);

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  const std::vector<SpriteData>& Sprites() const { return sprites_; }
  // Null when the atlas has no sprite of that name.
  const SpriteData* Find(std::string_view spriteName) const;
  bool Contains(std::string_view spriteName) const { return Find(spriteName) != nullptr; }

  // For atlases made in code; a sprite of the same name is replaced.
  void Add(SpriteData sprite);

 private:
  std::string name_;
  std::string path_;
  std::vector<SpriteData> sprites_;
};

}  // namespace engine
