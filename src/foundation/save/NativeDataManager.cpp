/*
 * Turns each row of the key table into a getter and a setter, and adds a few values whose keys are
 * built from an argument. Reads go through SaveDamage::ReadOrDefault to CustomPlayerPrefs, while
 * writes first call SaveDamage::CheckStoreLoad and then save. A setter whose row says Forced asks
 * for an immediate flush after its write; the others rely on the throttled request that the save
 * itself makes.
 */
#include "foundation/save/NativeDataManager.h"

#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/SaveDamage.h"

namespace {

// Passed as isCommonData, so false is what makes the store add the scene prefix.
constexpr bool kPerScene = false;
// Only a request: in a store that is plain as a whole, the values stay clear all the same.
constexpr bool kScrambled = true;

constexpr const char* kUserProfileKey = "user_profile_";
// Rank entries get a prefix of their own, so that an event id from the
// backend can never name another saved value.
constexpr const char* kEventRankKey = "event_rank_";

// Has to follow the write, or the flush would miss the new value. During a flush hold the forced
// request is only noted and runs when the hold ends.
void FlushAfterWrite(bool forced) {
  if (forced) CustomPlayerPrefs::Instance().SaveToDisk(true);
}

// Spelled exactly like the words in the table's flush column, because the macro passes that word
// on as the argument of FlushAfterWrite.
constexpr bool Throttled = false;
constexpr bool Forced = true;

}  // namespace

// The default is converted to the row's type before the call, and that type picks the GetValue
// overload. The row UserLevel, for example, gives UserLevel(), which reads "user_level" with
// default 1, and SetUserLevel(value), which saves it without a forced flush.
#define NATIVE_DATA_DEFINE(Name, key, kind, defaultValue, flush)                                    \
  SAVE_VALUE_TYPE(kind) NativeDataManager::Name() const {                                           \
    return SAVE_VALUE_READ(kind, key, GetValue(key, SAVE_VALUE_TYPE(kind)(defaultValue), kScrambled), \
                           SAVE_VALUE_TYPE(kind)(defaultValue));                                    \
  }                                                                                                 \
  void NativeDataManager::Set##Name(SAVE_VALUE_ARG(kind) value) {           \
    SaveValue(key, value, kScrambled);                                      \
    FlushAfterWrite(flush);                                                 \
  }
NATIVE_DATA_KEYS(NATIVE_DATA_DEFINE)
#undef NATIVE_DATA_DEFINE

std::string NativeDataManager::GetUserProfile(const std::string& userId) const {
  // A profile that was never saved reads as empty text.
  return GetValue(kUserProfileKey + userId, std::string(), kScrambled);
}

void NativeDataManager::SaveUserProfile(const std::string& userId, const std::string& json) {
  SaveValue(kUserProfileKey + userId, json, kScrambled);
}

void NativeDataManager::SetEventRank(const std::string& eventId, std::int32_t rank) {
  SaveValue(kEventRankKey + eventId, rank, kScrambled);
}

// The name is the key as it stands, with no prefix of its own, so it must differ from the keys in
// the table.
bool NativeDataManager::GetTrackFirstOperation(const std::string& name) const {
  return GetValue(name, false, kScrambled);
}

void NativeDataManager::SetTrackFirstOperationComplete(const std::string& name) { SaveValue(name, true, kScrambled); }

// The store's read can throw SaveValueError. It is handed over as a lambda so that the throw
// happens inside ReadOrDefault and not here, before that call.
bool NativeDataManager::GetValue(const std::string& key, bool defaultValue, bool isCurrenEncrypt) const {
  return SaveDamage::ReadOrDefault(defaultValue, [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, kPerScene, isCurrenEncrypt);
  });
}

std::int32_t NativeDataManager::GetValue(const std::string& key, std::int32_t defaultValue,
                                         bool isCurrenEncrypt) const {
  return SaveDamage::ReadOrDefault(defaultValue, [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, kPerScene, isCurrenEncrypt);
  });
}

std::int64_t NativeDataManager::GetValue(const std::string& key, std::int64_t defaultValue,
                                         bool isCurrenEncrypt) const {
  return SaveDamage::ReadOrDefault(defaultValue, [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, kPerScene, isCurrenEncrypt);
  });
}

std::string NativeDataManager::GetValue(const std::string& key, const std::string& defaultValue,
                                        bool isCurrenEncrypt) const {
  return SaveDamage::ReadOrDefault(std::string(defaultValue), [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, kPerScene, isCurrenEncrypt);
  });
}

// The check comes before the save, so the player hears of a store that was moved aside or cannot
// be written at the first write through this facade. For the same store, later calls return at
// once.
void NativeDataManager::SaveValue(const std::string& key, bool value, bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, kPerScene, isCurrenEncrypt);
}

void NativeDataManager::SaveValue(const std::string& key, std::int32_t value, bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, kPerScene, isCurrenEncrypt);
}

void NativeDataManager::SaveValue(const std::string& key, std::int64_t value, bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, kPerScene, isCurrenEncrypt);
}

void NativeDataManager::SaveValue(const std::string& key, const std::string& value, bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, kPerScene, isCurrenEncrypt);
}
