/*
 * Finds asset files under a root folder and loads them as text or as JSON object templates. The
 * root, the optional packed root and the template cache are process-wide statics created on first
 * use; the two roots take their defaults from the environment or the executable's location.
 * Relative asset paths pass IsSafeRelativePath before they are joined to a root, and the loaders
 * go through ResolveFile to get a real file. Changing the root also resets the packed root and the
 * cache.
 */
#include "engine/resource/Resources.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path DefaultRoot() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Climbs from the executable's folder, so /opt/game/bin/app tries /opt/game/bin, /opt/game and
    // /opt, but not / itself. An "assets" folder counts only if it contains Config.
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets" / "Config", ec)) return dir / "assets";
    }
  }
#ifdef GAME_SOURCE_ASSETS_DIR
  return GAME_SOURCE_ASSETS_DIR;
#else
  // Relative, so it depends on the working directory.
  return "assets";
#endif
}

fs::path& RootSlot() {
  static fs::path root = DefaultRoot();
  return root;
}

std::optional<fs::path> DefaultPackedRoot() {
  constexpr const char* kFolder = "packed-assets";
  if (const char* env = std::getenv("GAME_PACKED_ASSETS_DIR"); env && *env) return fs::path(env);
  // With the assets root set by hand and no packed root given, the packed folder near the
  // executable is not searched for, as it need not match those assets.
  if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return std::nullopt;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / kFolder, ec)) return dir / kFolder;
  }
  return std::nullopt;
}

std::optional<fs::path>& PackedRootSlot() {
  static std::optional<fs::path> root = DefaultPackedRoot();
  return root;
}

// `std::less<>` lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
  return cache;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file yields an empty string; nothing is returned only when the file can't be opened.
  out << in.rdbuf();
  return out.str();
}
}  // namespace

std::string ObjectTemplate::Name() const {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Refers to the slot itself, so a kept reference changes with the next SetRoot.
const fs::path& Resources::Root() { return RootSlot(); }

void Resources::SetRoot(fs::path root) {
  RootSlot() = std::move(root);
  // Call SetPackedRoot after SetRoot, not before, or its value is lost here.
  PackedRootSlot().reset();
  // Templates are keyed by relative path, which may mean another file under the new root. Those
  // already handed out stay alive through their shared pointers.
  TemplateCache().clear();
}

const std::optional<fs::path>& Resources::PackedRoot() { return PackedRootSlot(); }

void Resources::SetPackedRoot(std::optional<fs::path> root) { PackedRootSlot() = std::move(root); }

std::optional<fs::path> Resources::PackedFileFor(std::string_view path, std::string_view suffix,
                                                 const fs::path& source) {
  const auto& root = PackedRoot();
  if (!root || !IsSafeRelativePath(path)) return std::nullopt;
  const fs::path packed = *root / (std::string(path) + std::string(suffix));
  std::error_code ec;
  const auto packedTime = fs::last_write_time(packed, ec);
  if (ec) return std::nullopt;
  const auto sourceTime = fs::last_write_time(source, ec);
  // A packed file older than its source is stale and ignored; equal times are accepted. A missing
  // source also gives nothing.
  if (ec || sourceTime > packedTime) return std::nullopt;
  return packed;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // `<=` lets a trailing slash be seen: for "a/" the last pass starts at the end, finds an empty
  // part and refuses the path.
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return path.find('\0') == std::string_view::npos;
}

std::optional<fs::path> Resources::ResolveFile(std::string_view path, const std::vector<std::string>& extensions) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  std::error_code ec;
  // The order of `extensions` decides when several files match.
  for (const auto& ext : extensions) {
    fs::path candidate = Root() / (std::string(path) + ext);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::ResolveFolder(std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  std::error_code ec;
  fs::path candidate = Root() / std::string(path);
  if (fs::is_directory(candidate, ec)) return candidate;
  return std::nullopt;
}

namespace {
// The empty entry comes last and lets a path that already has its extension match as it stands.
const std::vector<std::string> kTextExtensions{".txt", ".csv", ".json", ".ini", ".xml", ".bytes", ""};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = ResolveFile(path, kTextExtensions);
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

bool Resources::Exists(std::string_view path) { return ResolveFile(path, kTextExtensions).has_value(); }

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
  auto& cache = TemplateCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto file = ResolveFile(path, {".json"});
  // A missing file is silent, while broken JSON is logged. Neither is cached, so a later call
  // tries again.
  if (!file) return nullptr;
  auto text = ReadWholeFile(*file);
  if (!text) return nullptr;
  auto tmpl = std::make_shared<ObjectTemplate>();
  tmpl->path = std::string(path);
  try {
    tmpl->root = nlohmann::ordered_json::parse(*text);
  } catch (const std::exception& e) {
    Log::Error("Object template '" + std::string(path) + "' is not valid JSON: " + e.what());
    return nullptr;
  }
  if (!tmpl->root.is_object()) {
    Log::Error("Object template '" + std::string(path) + "' is not a JSON object");
    return nullptr;
  }
  // Only a fully checked template gets here; later callers share this one instance.
  cache.emplace(std::string(path), tmpl);
  return tmpl;
}

}  // namespace engine
