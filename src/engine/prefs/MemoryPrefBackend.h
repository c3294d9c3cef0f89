#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefBackend.h"

namespace engine {

// A backend that keeps the flushed state in memory, for tests. A store over
// it loses what it did not flush when it is dropped (a kill); a new store
// over the same backend sees exactly the flushed state (a restart). Writes
// can be made to fail, as a full disk would.
class MemoryPrefBackend : public PrefBackend {
 public:
  std::unordered_map<std::string, PrefValue> Load() override;
  bool Write(const PrefChanges& changes) override;
  std::string Describe() const override { return "memory"; }
  // Kept in memory too: the flushed values as they are now, named
  // "memory.<tag>-<n>".
  std::optional<std::filesystem::path> KeepCopy(const std::string& tag) override;
  const std::vector<std::unordered_map<std::string, PrefValue>>& Copies() const { return copies_; }

  // What a restart would load.
  const std::unordered_map<std::string, PrefValue>& Flushed() const { return flushed_; }
  int WriteCount() const { return writes_; }
  void SetFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::unordered_map<std::string, PrefValue> flushed_;
  std::vector<std::unordered_map<std::string, PrefValue>> copies_;
  int writes_ = 0;
  bool failWrites_ = false;
};

}  // namespace engine
