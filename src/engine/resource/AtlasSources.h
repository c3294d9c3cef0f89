#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// What an atlas folder holds, in the atlas's order: every PNG/SVG below it
// (its sprite name is its path inside the folder without the extension), the
// ones its "atlas.json" lists first, in that order, with their borders and
// pivots:
//   { "sprites": [ { "name": "button bg", "border": [12, 12, 12, 12], "pivot": [0.5, 0.5] } ] }
// then the others in name order. Read without the engine's log, so the
// build's atlas packer shares it; problems are handed back as text.
struct AtlasSourceSprite {
  std::string name;
  std::filesystem::path file;
  std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top
  std::array<float, 2> pivot{0.5f, 0.5f};
};

struct AtlasSources {
  std::vector<AtlasSourceSprite> sprites;
  // A broken index, a listed sprite without a picture.
  std::vector<std::string> problems;

  static AtlasSources Read(const std::filesystem::path& folder);
};

}  // namespace engine
