#pragma once

#include <string>
#include <string_view>

namespace engine {

// Maps the game's font names to font files. A name is looked up, in order, in
// names mapped by code, in the font table asset "Font/FontTable" (a JSON
// object of name -> asset path of a .ttf/.otf, e.g. "CarterOne":
// "Font/CarterOne"), as an asset path itself ("Font/CarterOne"), and else
// falls back to DejaVu Sans from the system's font package. Answers are kept
// per asset root.
class Fonts {
 public:
  static constexpr const char* kTablePath = "Font/FontTable";

  // The font file to use for a name; an empty name gives the default.
  static std::string Resolve(std::string_view name);
  static void Map(const std::string& name, const std::string& file);
  // Forgets a name mapped by code; it resolves from the table again.
  static void Unmap(const std::string& name);
  // DejaVu Sans (or its bold face); empty when the package is missing.
  static std::string DefaultFile(bool bold = false);

 private:
  static std::string Find(std::string_view name);
};

}  // namespace engine
