#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/PrefBackend.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefWriter.h"

namespace engine {

// The key-value preference store the game saves into. Each key holds exactly
// one slot (int, float or text); setting a key replaces its slot, whatever
// kind it had. Reading a key that is absent or holds another kind gives the
// fallback. Everything lives in memory, loaded once from the backend when the
// store is created; Save flushes the keys changed since the last flush in one
// write, so a crash loses at most what was not flushed and never leaves half
// a flush behind. Reads never touch the backend. Main thread only; the one
// exception is the store's writer thread, which writes background flushes
// (SaveInBackground) and uses nothing of the store but what it was handed.
class PrefStore {
 public:
  explicit PrefStore(std::shared_ptr<PrefBackend> backend);
  // Waits for a background write in flight (so a kill lands after it, or
  // before it started); drops its outcome.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Flushes the changes and returns once they are on disk: first the
  // background write in flight, if any, then the rest. False when the
  // backend could not write them; they stay pending and the next Save tries
  // again.
  bool Save();

  // Flushes without waiting for the disk: the changes are taken now, in
  // memory, and the writer thread writes them while the caller goes on.
  // Changes made meanwhile stay pending for the next flush. Once the write
  // has finished, `finished` is posted to the main thread, which folds the
  // outcome in with FinishBackgroundSave. False, taking nothing, while an
  // earlier background write is still in flight; true when one started or
  // there was nothing to write.
  bool SaveInBackground(std::function<void()> finished = {});
  // Folds the finished background write in: whether it reached the disk,
  // or nullopt when there is none to fold (none started, or a later flush
  // folded it in first). The changes of a write that failed are pending
  // again, under any newer change of the same keys. Logs what the write
  // logged. Waits for a write still in flight.
  std::optional<bool> FinishBackgroundSave();
  bool BackgroundSaveInFlight() const;
  // Blocks until no background write is in flight, leaving its outcome for
  // FinishBackgroundSave (or the next flush).
  void WaitForBackgroundSave() const;
  // Waits for a background write and ends the writer thread (the shutdown's
  // last step); a later background flush starts it again.
  void StopWriter();

  // Changes not on disk yet, those of a background write in flight included.
  bool HasUnsavedChanges() const;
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
  // The pending changes as one write; nothing is pending afterwards.
  PrefChanges TakeChanges();
  // A failed write's changes pending again, under what changed since.
  void KeepPending(PrefChanges failed);

  std::shared_ptr<PrefBackend> backend_;
  std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> values_;
  std::map<std::string, std::optional<PrefValue>, std::less<>> changes_;
  bool clearAll_ = false;
  std::unique_ptr<PrefWriter> writer_;
  // What `finished` callbacks posted to the main thread hold: they run only
  // while the store lives.
  std::shared_ptr<PrefStore*> self_;
};

}  // namespace engine
