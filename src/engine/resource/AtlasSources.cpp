/*
 * Turns an atlas folder into one ordered sprite list by joining a walk over its pictures with an
 * optional JSON index. Read scans the files into a map keyed by sprite name, takes out the ones
 * the index lists, in index order, and appends what is left, which the map holds in name order.
 * Faults in the index end up as text in problems and the read goes on.
 */
#include "engine/resource/AtlasSources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr const char* kIndexFile = "atlas.json";

bool IsSpriteFile(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".png" || ext == ".svg" || ext == ".PNG" || ext == ".SVG";
}

// Sprite name -> file, every picture below the folder.
std::map<std::string, fs::path> ScanFolder(const fs::path& folder) {
  std::map<std::string, fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsSpriteFile(it->path())) continue;
    // The walk yields paths below `folder` as given: no need to ask the
    // file system (a canonical path costs a few calls per file).
    fs::path relative = it->path().lexically_relative(folder);
    relative.replace_extension();
    // Two pictures that differ only in extension, such as a.png and a.svg, share the name "a";
    // emplace keeps the one the walk meets first.
    files.emplace(relative.generic_string(), it->path());
  }
  return files;
}

std::vector<AtlasSourceSprite> ReadIndex(const fs::path& folder, std::vector<std::string>& problems) {
  std::vector<AtlasSourceSprite> entries;
  std::ifstream in(folder / kIndexFile);
  if (!in) return entries;
  std::ostringstream text;
  text << in.rdbuf();
  // The index counts whole or not at all: a missing name or a border with three numbers throws,
  // and the entries read before it are dropped too.
  try {
    const auto root = nlohmann::ordered_json::parse(text.str());
    for (const auto& sprite : root.at("sprites")) {
      AtlasSourceSprite entry;
      entry.name = sprite.at("name").get<std::string>();
      if (auto b = sprite.find("border"); b != sprite.end()) {
        for (std::size_t i = 0; i < 4; ++i) entry.border[i] = b->at(i).get<int>();
      }
      if (auto p = sprite.find("pivot"); p != sprite.end()) {
        for (std::size_t i = 0; i < 2; ++i) entry.pivot[i] = p->at(i).get<float>();
      }
      entries.push_back(std::move(entry));
    }
  } catch (const std::exception& e) {
    problems.push_back(std::string("its index is broken (") + e.what() + "); its files are used without it");
    entries.clear();
  }
  return entries;
}
}  // namespace

AtlasSources AtlasSources::Read(const fs::path& folder) {
  AtlasSources sources;
  auto files = ScanFolder(folder);
  for (AtlasSourceSprite& entry : ReadIndex(folder, sources.problems)) {
    auto file = files.find(entry.name);
    if (file == files.end()) {
      sources.problems.push_back("it lists sprite '" + entry.name + "' without a picture");
      continue;
    }
    entry.file = file->second;
    sources.sprites.push_back(std::move(entry));
    // Taken out so that the loop below adds only the pictures the index didn't list.
    files.erase(file);
  }
  for (auto& [name, file] : files) sources.sprites.push_back({name, file});
  return sources;
}

}  // namespace engine
