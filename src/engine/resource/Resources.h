#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// An object template: a JSON tree of objects, e.g.
//   { "name": "PlaneItem", "tag": "Untagged", "layer": 5, "active": true,
//     "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "Sprite", "enabled": true, ...props } ],
//     "children": [ ...same shape... ] }
// Every field but "name" is optional. Each component object is handed whole
// to the component's ReadProperties.
struct ObjectTemplate {
  std::string path;
  nlohmann::ordered_json root;
  // The bare name, the last part of the path ("Prefabs/Main/Toast" -> "Toast").
  std::string Name() const;
};

// The shipped assets, addressed by case-sensitive path without extension
// ("CsvData/Main/Units", "Config/app_config", "Prefabs/Main/PlaneMainView").
// A missing asset gives an empty result, never an exception.
class Resources {
 public:
  // The assets folder: GAME_ASSETS_DIR if set, else ./assets next to the
  // executable, else the source tree's assets folder.
  static const std::filesystem::path& Root();
  // Changing the root drops the packed art (it belongs to the shipped assets).
  static void SetRoot(std::filesystem::path root);

  // The build's packed art for the assets (atlas pages and their indexes,
  // pictures rasterised ahead), a tree mirroring the asset paths:
  // GAME_PACKED_ASSETS_DIR if set, else "packed-assets" beside the
  // executable or in a folder above it. None when there is none or the
  // assets root was changed.
  static const std::optional<std::filesystem::path>& PackedRoot();
  static void SetPackedRoot(std::optional<std::filesystem::path> root);
  // The packed file for an asset path plus `suffix` ("/index.json", ".png"),
  // when there is one at least as new as the source it was made from.
  static std::optional<std::filesystem::path> PackedFileFor(std::string_view path, std::string_view suffix,
                                                            const std::filesystem::path& source);

  // The file for an asset path, trying the extensions in order.
  static std::optional<std::filesystem::path> ResolveFile(std::string_view path,
                                                          const std::vector<std::string>& extensions);
  // The folder for an asset path (atlases are folders).
  static std::optional<std::filesystem::path> ResolveFolder(std::string_view path);

  // A text asset (.txt, .csv, .json, .ini, .xml, .bytes).
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // An object template (.json); cached after the first load. Null when the
  // asset is missing or is not valid JSON (logged).
  static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);

  // True for relative paths that stay inside their root (no "..", no
  // absolute or empty parts).
  static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
