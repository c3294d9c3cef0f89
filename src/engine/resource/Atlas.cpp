#include "engine/resource/Atlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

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
    fs::path relative = fs::relative(it->path(), folder, ec);
    relative.replace_extension();
    files.emplace(relative.generic_string(), it->path());
  }
  return files;
}

struct IndexEntry {
  std::string name;
  int border[4] = {0, 0, 0, 0};
};

std::vector<IndexEntry> ReadIndex(const fs::path& folder, const std::string& atlasName) {
  std::vector<IndexEntry> entries;
  std::ifstream in(folder / kIndexFile);
  if (!in) return entries;
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const auto root = nlohmann::ordered_json::parse(text.str());
    for (const auto& sprite : root.at("sprites")) {
      IndexEntry entry;
      entry.name = sprite.at("name").get<std::string>();
      if (auto b = sprite.find("border"); b != sprite.end()) {
        for (int i = 0; i < 4; ++i) entry.border[i] = b->at(static_cast<std::size_t>(i)).get<int>();
      }
      entries.push_back(std::move(entry));
    }
  } catch (const std::exception& e) {
    Log::Error("The index of atlas '" + atlasName + "' is broken (" + e.what() + "); its files are used without it");
    entries.clear();
  }
  return entries;
}

SpriteData MakeSprite(const std::string& name, const fs::path& file) {
  SpriteData sprite;
  sprite.name = name;
  sprite.texture = Texture::ReadFile(file.string(), name);
  if (sprite.texture) {
    sprite.width = sprite.texture->Width();
    sprite.height = sprite.texture->Height();
  }
  return sprite;
}
}  // namespace

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) {
  static ResourceCache<const Atlas> cache;
  return cache.Get(path, [](std::string_view p) -> std::shared_ptr<const Atlas> {
    auto folder = Resources::ResolveFolder(p);
    if (!folder) return nullptr;
    const auto slash = p.rfind('/');
    auto atlas = std::make_shared<Atlas>(std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)));
    atlas->path_ = std::string(p);
    auto files = ScanFolder(*folder);
    for (const IndexEntry& entry : ReadIndex(*folder, atlas->name_)) {
      auto file = files.find(entry.name);
      if (file == files.end()) {
        Log::Error("Atlas '" + atlas->name_ + "' lists sprite '" + entry.name + "' without a picture");
        continue;
      }
      SpriteData sprite = MakeSprite(entry.name, file->second);
      sprite.borderLeft = entry.border[0];
      sprite.borderBottom = entry.border[1];
      sprite.borderRight = entry.border[2];
      sprite.borderTop = entry.border[3];
      atlas->sprites_.push_back(std::move(sprite));
      files.erase(file);
    }
    for (const auto& [name, file] : files) atlas->sprites_.push_back(MakeSprite(name, file));
    return atlas;
  });
}

const SpriteData* Atlas::Find(std::string_view spriteName) const {
  for (const auto& s : sprites_) {
    if (s.name == spriteName) return &s;
  }
  return nullptr;
}

void Atlas::Add(SpriteData sprite) {
  for (auto& s : sprites_) {
    if (s.name == sprite.name) {
      s = std::move(sprite);
      return;
    }
  }
  sprites_.push_back(std::move(sprite));
}

}  // namespace engine
