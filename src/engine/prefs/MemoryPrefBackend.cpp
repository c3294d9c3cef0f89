/*
 * Applies each flush to a map under one mutex, so a reader on another thread sees the state before
 * or after a write, not half of it. Load and the inspection methods hand out copies taken under
 * that lock. HoldWrites and SetFailWrites steer what Write does.
 */
#include "engine/prefs/MemoryPrefBackend.h"

namespace engine {

std::unordered_map<std::string, PrefValue> MemoryPrefBackend::Load() { return Flushed(); }

bool MemoryPrefBackend::Write(const PrefChanges& changes) {
  std::unique_lock lock(mutex_);
  waiting_ = holdWrites_;
  // Waiting releases the mutex, so the hold can be lifted and failWrites_ changed meanwhile; hence
  // failWrites_ is read only afterwards.
  released_.wait(lock, [this] { return !holdWrites_; });
  waiting_ = false;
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
  std::lock_guard lock(mutex_);
  copies_.push_back(flushed_);
  // Numbered by the size after the push: the first copy tagged "old" is "memory.old-1".
  return std::filesystem::path("memory." + tag + "-" + std::to_string(copies_.size()));
}

std::vector<std::unordered_map<std::string, PrefValue>> MemoryPrefBackend::Copies() const {
  std::lock_guard lock(mutex_);
  return copies_;
}

std::unordered_map<std::string, PrefValue> MemoryPrefBackend::Flushed() const {
  std::lock_guard lock(mutex_);
  return flushed_;
}

int MemoryPrefBackend::WriteCount() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

void MemoryPrefBackend::SetFailWrites(bool fail) {
  std::lock_guard lock(mutex_);
  failWrites_ = fail;
}

void MemoryPrefBackend::HoldWrites(bool hold) {
  {
    std::lock_guard lock(mutex_);
    holdWrites_ = hold;
  }
  released_.notify_all();
}

bool MemoryPrefBackend::WriteWaiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

}  // namespace engine
