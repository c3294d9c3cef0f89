/*
 * Reads, writes, lists and deletes files below one root folder that the whole process shares. The
 * root starts from the environment and can be replaced with SetRoot; Root() creates it on the way
 * out. Paths handed in by callers go through PathOf, which refuses unsuitable ones before the file
 * system is touched, and the callers turn that refusal into their own empty or false result.
 */
#include "engine/resource/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "skyport-merge";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/skyport-merge";
  return fs::temp_directory_path() / "skyport-merge";
}

fs::path& RootSlot() {
  static fs::path root = DefaultRoot();
  return root;
}

bool EnsureRoot() {
  std::error_code ec;
  fs::create_directories(RootSlot(), ec);
  return !ec;
}
}  // namespace

const fs::path& DataFolder::Root() {
  EnsureRoot();
  return RootSlot();
}

// Creates nothing itself; the next Root() call makes the folder. A reference kept from Root() sees
// the new path, as both use the same slot.
void DataFolder::SetRoot(fs::path root) { RootSlot() = std::move(root); }

std::optional<fs::path> DataFolder::PathOf(std::string_view path) {
  if (!Resources::IsSafeRelativePath(path)) {
    Log::Error("Refused data path '" + std::string(path) + "'");
    return std::nullopt;
  }
  return Root() / std::string(path);
}

std::optional<std::string> DataFolder::Read(std::string_view path) {
  auto file = PathOf(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool DataFolder::WriteAtomic(std::string_view path, std::string_view bytes) {
  auto file = PathOf(path);
  if (!file) return false;
  std::error_code ec;
  fs::create_directories(file->parent_path(), ec);
  // The temporary file sits beside the target because rename replaces a file in one step only
  // within one file system.
  const fs::path temp = file->string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Couldn't write data file '" + file->string() + "'");
    return false;
  }
  std::size_t written = 0;
  // write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset 4
  // with 6 left. Empty content skips the loop and gives an empty file.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Synced before the rename; otherwise a crash could leave the target's name on content that
  // never reached the disk.
  const bool ok = written == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), file->c_str()) != 0) {
    Log::Error("Couldn't write data file '" + file->string() + "'");
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool DataFolder::Exists(std::string_view path) {
  auto file = PathOf(path);
  std::error_code ec;
  return file && fs::exists(*file, ec);
}

bool DataFolder::Delete(std::string_view path) {
  auto file = PathOf(path);
  std::error_code ec;
  // Also false when there was nothing to delete.
  return file && fs::remove(*file, ec);
}

std::vector<std::string> DataFolder::List(std::string_view folder) {
  std::vector<std::string> names;
  fs::path dir = Root();
  if (!folder.empty()) {
    auto p = PathOf(folder);
    if (!p) return names;
    dir = *p;
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
