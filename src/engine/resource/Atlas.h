#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Texture.h"

namespace engine {

// One picture of an atlas: its pixel size, where it lies in its texture (a
// packed page, or a picture of its own at x = y = 0), the borders a sliced
// sprite keeps unstretched (pixels from each edge) and its pivot.
struct SpriteData {
  std::string name;
  int width = 0;
  int height = 0;
  int x = 0;  // from the texture's top left
  int y = 0;
  int borderLeft = 0;
  int borderBottom = 0;
  int borderRight = 0;
  int borderTop = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  std::shared_ptr<const Texture> texture;

  bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
  // A pixel of the sprite, from its own top left (decodes its texture).
  Color PixelAt(int px, int py) const;
};

// A named set of sprites. On disk an atlas is a folder of PNG/SVG files with
// an optional "atlas.json" (see AtlasSources for names, order, borders and
// pivots). The build packs the folder into pages with an index; loading
// reads only indexes and headers, and a page's pixels are decoded when it
// is first drawn. Sprites without a packed copy (an atlas the build did not
// pack, a picture newer than the pages) come from their own files, also
// decoded on first draw. The atlas keeps its bare name ("PlaneAtlas" for
// "Atlas/Common/PlaneAtlas").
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
