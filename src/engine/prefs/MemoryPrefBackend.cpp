#include "engine/prefs/MemoryPrefBackend.h"

namespace engine {

std::unordered_map<std::string, PrefValue> MemoryPrefBackend::Load() { return flushed_; }

bool MemoryPrefBackend::Write(const PrefChanges& changes) {
  if (failWrites_) return false;
  if (changes.clearAll) flushed_.clear();
  for (const auto& [key, value] : changes.entries) {
    if (value) {
      flushed_.insert_or_assign(key, *value);
    } else {
      flushed_.erase(key);
    }
  }
  ++writes_;
  return true;
}

std::optional<std::filesystem::path> MemoryPrefBackend::KeepCopy(const std::string& tag) {
  copies_.push_back(flushed_);
  return std::filesystem::path("memory." + tag + "-" + std::to_string(copies_.size()));
}

}  // namespace engine
