#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files in the game's data folder (saves, caches, the device id). Paths are
// relative, '/'-separated and may not leave the folder.
class DataFolder {
 public:
  // --data-dir if given, else $XDG_DATA_HOME/skyport-merge, else
  // ~/.local/share/skyport-merge. Created on first use.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);

  static std::optional<std::string> Read(std::string_view path);
  // Writes to a temporary file, syncs it and renames it over the target, so a
  // crash leaves either the old or the new content.
  static bool WriteAtomic(std::string_view path, std::string_view bytes);
  static bool Exists(std::string_view path);
  static bool Delete(std::string_view path);
  // Names of the entries of a folder ("" for the root), sorted.
  static std::vector<std::string> List(std::string_view folder = {});
  // Absolute location of a path inside the folder (for backends that open
  // files themselves); nullopt for an unsafe path.
  static std::optional<std::filesystem::path> PathOf(std::string_view path);
};

}  // namespace engine
