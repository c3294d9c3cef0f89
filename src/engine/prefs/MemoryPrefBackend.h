#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefBackend.h"

namespace engine {

// A backend that keeps the flushed state in memory, for tests. A store over
// it loses what it did not flush when it is dropped (a kill); a new store
// over the same backend sees exactly the flushed state (a restart). Writes
// can be made to fail, as a full disk would, or to wait, as a slow disk
// would. Safe to inspect from the main thread while the store's writer
// thread writes.
class MemoryPrefBackend : public PrefBackend {
 public:
  std::unordered_map<std::string, PrefValue> Load() override;
  bool Write(const PrefChanges& changes) override;
  std::string Describe() const override { return "memory"; }
  // Kept in memory too: the flushed values as they are now, named
  // "memory.<tag>-<n>".
  std::optional<std::filesystem::path> KeepCopy(const std::string& tag) override;
  std::vector<std::unordered_map<std::string, PrefValue>> Copies() const;

  // What a restart would load.
  std::unordered_map<std::string, PrefValue> Flushed() const;
  int WriteCount() const;
  void SetFailWrites(bool fail);
  // While held, every write waits inside Write (the disk is slow) until
  // the hold is released; it then succeeds or fails as set by then.
  void HoldWrites(bool hold);
  // Whether a write waits in a hold now.
  bool WriteWaiting() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::unordered_map<std::string, PrefValue> flushed_;
  std::vector<std::unordered_map<std::string, PrefValue>> copies_;
  int writes_ = 0;
  bool failWrites_ = false;
  bool holdWrites_ = false;
  bool waiting_ = false;
};

}  // namespace engine
