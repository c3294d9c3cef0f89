#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound the game plays by name: the name the game uses ("ButtonPress"),
// the asset it comes from ("Sound/ButtonPress") and that asset's file.
struct AudioClip {
  std::string name;
  std::string assetPath;
  std::filesystem::path file;
};

}  // namespace engine
