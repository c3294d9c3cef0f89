#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

namespace engine {

PrefStore::PrefStore(std::shared_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
  for (auto& [key, value] : backend_->Load()) values_.emplace(key, std::move(value));
}

const PrefValue* PrefStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const PrefValue* value = Find(key);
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
    changes_.insert_or_assign(std::string(key), std::nullopt);
  }
}

void PrefStore::DeleteAll() {
  values_.clear();
  changes_.clear();
  clearAll_ = true;
}

bool PrefStore::Save() {
  if (!HasUnsavedChanges()) return true;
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

}  // namespace engine
