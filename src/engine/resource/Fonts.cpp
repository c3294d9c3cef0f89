/*
 * Turns font names into file paths and remembers the answers. Resolve looks in the table of
 * earlier answers first and calls Find only on a miss; Find tries the names mapped by code, then
 * the JSON font table, then the name as an asset path, then the system default. Map and Unmap
 * change the first of these sources, so they also empty the remembered answers.
 */
#include "engine/resource/Fonts.h"

#include <filesystem>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
const std::vector<std::string> kFontExtensions{".ttf", ".otf", ".TTF", ".OTF"};

std::map<std::string, std::string, std::less<>>& Mapped() {
  static std::map<std::string, std::string, std::less<>> mapped;
  return mapped;
}

// Names already resolved, by asset root: labels ask on every draw, and the
// table and font files do not change while the game runs.
std::map<std::pair<std::string, std::string>, std::string, std::less<>>& Resolved() {
  static std::map<std::pair<std::string, std::string>, std::string, std::less<>> resolved;
  return resolved;
}

std::optional<std::string> FileOfAsset(std::string_view path) {
  auto file = Resources::ResolveFile(path, kFontExtensions);
  if (!file) return std::nullopt;
  return file->string();
}

std::optional<std::string> FromTable(std::string_view name) {
  auto text = Resources::LoadText(Fonts::kTablePath);
  if (!text) return std::nullopt;
  try {
    const auto table = nlohmann::ordered_json::parse(*text);
    auto it = table.find(std::string(name));
    // A table entry that isn't a string, or whose file can't be found, gives nullopt, so Find goes
    // on to try the name as an asset path.
    if (it == table.end() || !it->is_string()) return std::nullopt;
    return FileOfAsset(it->get<std::string>());
  } catch (const std::exception& e) {
    Log::Error(std::string("The font table is broken: ") + e.what());
    return std::nullopt;
  }
}
}  // namespace

std::string Fonts::DefaultFile(bool bold) {
  // Tried in order, so a missing bold face gives way to the regular one.
  const char* candidates[] = {
      bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
  };
  std::error_code ec;
  for (const char* c : candidates) {
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return {};
}

void Fonts::Map(const std::string& name, const std::string& file) {
  Mapped()[name] = file;
  // Every answer is dropped, because one remembered for this name under any asset root would hide
  // the new mapping.
  Resolved().clear();
}

void Fonts::Unmap(const std::string& name) {
  Mapped().erase(name);
  Resolved().clear();
}

std::string Fonts::Resolve(std::string_view name) {
  // The root is part of the key, so switching asset roots doesn't bring back files of the former
  // one.
  auto key = std::make_pair(Resources::Root().string(), std::string(name));
  if (auto it = Resolved().find(key); it != Resolved().end()) return it->second;
  std::string file = Find(name);
  Resolved().emplace(std::move(key), file);
  return file;
}

std::string Fonts::Find(std::string_view name) {
  if (name.empty()) return DefaultFile();
  // A mapped file is returned as given, without a check that it exists; the table and asset steps
  // below pass on only files that were found.
  if (auto it = Mapped().find(name); it != Mapped().end()) return it->second;
  if (auto file = FromTable(name)) return *file;
  if (auto file = FileOfAsset(name)) return *file;
  return DefaultFile();
}

}  // namespace engine
