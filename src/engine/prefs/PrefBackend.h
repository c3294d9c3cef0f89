#pragma once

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
};

}  // namespace engine
