#pragma once

#include <filesystem>
#include <string>

#include "engine/resource/AtlasPacker.h"

namespace engine {

// The build's art step: turns an atlas folder's sources into packed pages
// (page0.lz4, page1.lz4, ...) and their index, and single pictures into
// packed pictures rasterised ahead (PackedPicture), so the game decodes
// pixel rows instead of drawing SVG paths. Runs without the engine's log or resources (the build tool
// calls it); every failure comes back as text naming the file.
class AtlasPageWriter {
 public:
  // `problems` gets what the game would also warn about (a broken
  // atlas.json, a listed sprite without a picture); the pages are still made.
  static bool WriteAtlas(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                         const AtlasPacker& packer, std::string& error, std::string& problems);
  // Every SVG below the folder as a packed picture at the same relative path.
  static bool WritePictures(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                            std::string& error);
};

}  // namespace engine
