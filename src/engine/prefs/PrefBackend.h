#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// What one flush writes: optionally everything removed first, then each
// changed key with its new slot, or nullopt for a deleted key.
struct PrefChanges {
  bool clearAll = false;
  std::vector<std::pair<std::string, std::optional<PrefValue>>> entries;
};

// Where a preference store keeps what was flushed. Load runs once, when the
// store is created; Write applies one flush all or nothing, so a crash during
// it leaves the previous flush readable.
class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  virtual std::unordered_map<std::string, PrefValue> Load() = 0;
  // False when nothing was written (the backend logged why).
  virtual bool Write(const PrefChanges& changes) = 0;
  // For messages: the file, or "memory".
  virtual std::string Describe() const = 0;

  // How Load went, for telling the player: where an unreadable store was
  // moved before starting empty, and whether flushes can reach the disk at
  // all (false when the file could be neither opened nor created).
  virtual std::optional<std::filesystem::path> MovedAside() const { return std::nullopt; }
  virtual bool CanWrite() const { return true; }
  // Keeps a copy of what is stored on disk now, beside the store, named
  // after it with "." + tag + "-" + the time; the copy's path, or none when
  // there is no file to copy or the copy failed (logged). Unflushed changes
  // are not in it.
  virtual std::optional<std::filesystem::path> KeepCopy(const std::string& /*tag*/) { return std::nullopt; }
};

}  // namespace engine
