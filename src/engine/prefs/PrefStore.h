#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/PrefBackend.h"
#include "engine/prefs/PrefValue.h"

namespace engine {

// The key-value preference store the game saves into. Each key holds exactly
// one slot (int, float or text); setting a key replaces its slot, whatever
// kind it had. Reading a key that is absent or holds another kind gives the
// fallback. Everything lives in memory, loaded once from the backend when the
// store is created; Save flushes the keys changed since the last flush in one
// write, so a crash loses at most what was not flushed and never leaves half
// a flush behind. Main thread only.
class PrefStore {
 public:
  explicit PrefStore(std::shared_ptr<PrefBackend> backend);

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Flushes the changes. False when the backend could not write them; they
  // stay pending and the next Save tries again.
  bool Save();
  bool HasUnsavedChanges() const { return clearAll_ || !changes_.empty(); }
  std::size_t Count() const { return values_.size(); }

  PrefBackend& Backend() const { return *backend_; }
  const std::shared_ptr<PrefBackend>& SharedBackend() const { return backend_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);

  std::shared_ptr<PrefBackend> backend_;
  std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> values_;
  std::map<std::string, std::optional<PrefValue>, std::less<>> changes_;
  bool clearAll_ = false;
};

}  // namespace engine
