#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The index of an atlas's packed pages, written by the build beside them
// ("index.json"):
//   { "pages": [ { "file": "page0.lz4", "size": [2048, 1024] } ],
//     "sprites": [ { "name": "panel", "page": 0, "rect": [x, y, w, h],
//                    "border": [l, b, r, t], "pivot": [0.5, 0.5] } ] }
// Rectangles are pixels of the page from its top left. Reading checks what
// a draw would trip over later: every page is there at its size, every
// sprite lies inside its page.
struct AtlasPageIndex {
  struct Page {
    std::string file;
    int width = 0;
    int height = 0;
  };
  struct Sprite {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::array<int, 4> border{0, 0, 0, 0};
    std::array<float, 2> pivot{0.5f, 0.5f};
  };
  std::vector<Page> pages;
  std::vector<Sprite> sprites;

  static constexpr const char* kFileName = "index.json";

  // Nothing, with `error` saying why, when the index is broken, names a
  // missing page or holds a sprite outside its page.
  static std::optional<AtlasPageIndex> Read(const std::filesystem::path& file, std::string& error);
  bool Write(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace engine
