/*
 * Keeps two maps in step: values_ answers the reads, while changes_ and clearAll_ record what the
 * next flush must write. A setter updates both maps, and a flush turns the record into one
 * PrefChanges for the backend, either directly in Save or through the writer thread. A background
 * flush empties the record at once, so its outcome has to be folded back in before another flush
 * starts; both flush methods do this first.
 */
#include "engine/prefs/PrefStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/MainThread.h"

namespace engine {

PrefStore::PrefStore(std::shared_ptr<PrefBackend> backend)
    : backend_(std::move(backend)), self_(std::make_shared<PrefStore*>(this)) {
  // The backend's map has another hasher type than values_, so it cannot be moved over whole; the
  // values are moved one by one.
  for (auto& [key, value] : backend_->Load()) values_.emplace(key, std::move(value));
}

PrefStore::~PrefStore() {
  // Posted `finished` callbacks find the store gone from here on.
  self_.reset();
  writer_.reset();
}

const PrefValue* PrefStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const PrefValue* value = Find(key);
  // The kinds are not converted: a key holding the float 2.0 gives GetInt's fallback, not 2.
  const auto* slot = value ? std::get_if<std::int32_t>(value) : nullptr;
  return slot ? *slot : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  const PrefValue* value = Find(key);
  const auto* slot = value ? std::get_if<float>(value) : nullptr;
  return slot ? *slot : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const PrefValue* value = Find(key);
  const auto* slot = value ? std::get_if<std::string>(value) : nullptr;
  return slot ? *slot : std::string(fallback);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // Copied rather than moved, because the same value goes into changes_ below.
    it = values_.emplace(std::string(key), value).first;
  } else {
    it->second = value;
  }
  changes_.insert_or_assign(std::string(key), std::move(value));
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // After a DeleteAll the flush removes everything anyway.
  if (clearAll_) {
    if (auto change = changes_.find(key); change != changes_.end()) changes_.erase(change);
  } else {
    // The empty optional is a recorded deletion. Simply dropping the entry would leave the key in
    // the backend, and it would return with the next load.
    changes_.insert_or_assign(std::string(key), std::nullopt);
  }
}

void PrefStore::DeleteAll() {
  values_.clear();
  changes_.clear();
  clearAll_ = true;
}

bool PrefStore::HasUnsavedChanges() const {
  // An outcome not yet folded in counts as unsaved, since it may be a failure whose changes must
  // become pending again.
  return clearAll_ || !changes_.empty() || (writer_ && (writer_->Writing() || writer_->HasOutcome()));
}

PrefChanges PrefStore::TakeChanges() {
  PrefChanges changes;
  changes.clearAll = std::exchange(clearAll_, false);
  changes.entries.reserve(changes_.size());
  while (!changes_.empty()) {
    // Keys inside a map are const; extracting the node makes the key movable, so neither key nor
    // value is copied.
    auto node = changes_.extract(changes_.begin());
    changes.entries.emplace_back(std::move(node.key()), std::move(node.mapped()));
  }
  return changes;
}

void PrefStore::KeepPending(PrefChanges failed) {
  // A DeleteAll since the failed write replaces everything it carried.
  if (clearAll_) return;
  clearAll_ = failed.clearAll;
  // try_emplace leaves an existing entry alone, so newer changes win: if the failed write carried
  // 3 for a key that was since set to 5, 5 stays pending. A newer deletion stays in the same way.
  for (auto& [key, value] : failed.entries) changes_.try_emplace(std::move(key), std::move(value));
}

// Folding in the background write first blocks until it is done and puts its changes back if it
// failed. The write below then carries them too, and older values cannot land after newer ones.
bool PrefStore::Save() {
  (void)FinishBackgroundSave();
  if (!HasUnsavedChanges()) return true;
  // The changes stay where they are until the write succeeds: a listener of
  // what the backend logs may flush again, and finds them still pending.
  PrefChanges changes;
  changes.clearAll = clearAll_;
  changes.entries.reserve(changes_.size());
  for (const auto& [key, value] : changes_) changes.entries.emplace_back(key, value);
  if (!backend_->Write(changes)) {
    Log::Error("Preferences could not be saved to " + backend_->Describe() + "; they stay pending");
    return false;
  }
  changes_.clear();
  clearAll_ = false;
  return true;
}

bool PrefStore::SaveInBackground(std::function<void()> finished) {
  // Tested before the fold below, which would otherwise block on the write in flight.
  if (BackgroundSaveInFlight()) return false;
  (void)FinishBackgroundSave();
  if (!HasUnsavedChanges()) return true;
  if (!writer_) writer_ = std::make_unique<PrefWriter>(backend_);
  // The callback is created on the main thread but called on the writer thread, so it carries a
  // weak pointer instead of touching the store. The pointer is locked only in the posted part, on
  // the main thread.
  std::weak_ptr<PrefStore*> self = self_;
  writer_->Start(TakeChanges(), [self, finished = std::move(finished)] {
    MainThread::Post([self, finished] {
      const std::shared_ptr<PrefStore*> store = self.lock();
      if (!store) return;
      // A caller that passes `finished` takes over the folding; without one the store does it
      // here.
      if (finished) {
        finished();
      } else {
        (void)(*store)->FinishBackgroundSave();
      }
    });
  });
  return true;
}

std::optional<bool> PrefStore::FinishBackgroundSave() {
  if (!writer_) return std::nullopt;
  std::optional<PrefWriter::Outcome> outcome = writer_->TakeOutcome();
  if (!outcome) return std::nullopt;
  // The store is whole again before anything is logged: a listener of the
  // log may flush.
  if (!outcome->written) KeepPending(std::move(outcome->changes));
  HeldLog::Replay(outcome->messages);
  if (!outcome->written) {
    Log::Error("Preferences could not be saved to " + backend_->Describe() + " in the background; they stay pending");
  }
  return outcome->written;
}

bool PrefStore::BackgroundSaveInFlight() const { return writer_ && writer_->Writing(); }

void PrefStore::WaitForBackgroundSave() const {
  if (writer_) writer_->Wait();
}

void PrefStore::StopWriter() {
  if (writer_) writer_->Stop();
}

}  // namespace engine
