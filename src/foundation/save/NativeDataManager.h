#pragma once

#include <cstdint>
#include <string>

#include "foundation/Singleton.h"
#include "foundation/save/NativeDataKeys.h"
#include "foundation/save/SaveValueKinds.h"

// The typed facade of the values that belong to one board: planes, coins,
// experience, user level, timers, boosters, tasks and offers. One getter and
// one setter per row of NativeDataKeys.h, plus the keys built from an
// argument below.
//
// Every key goes to the store as a per-scene key, so it lands under the
// prefix of the board on screen at the moment of the call (the main scene,
// an event scene, or the running timed event); a new timed event therefore
// finds every key absent. The facade holds nothing and caches nothing.
class NativeDataManager : public Singleton<NativeDataManager> {
 public:
#define NATIVE_DATA_DECLARE(Name, key, kind, defaultValue, flush) \
  SAVE_VALUE_TYPE(kind) Name() const;                             \
  void Set##Name(SAVE_VALUE_ARG(kind) value);
  NATIVE_DATA_KEYS(NATIVE_DATA_DECLARE)
#undef NATIVE_DATA_DECLARE

  // Another player's downloaded data as JSON text, under "user_profile_" + id.
  std::string GetUserProfile(const std::string& userId) const;
  void SaveUserProfile(const std::string& userId, const std::string& json);
  // The player's last fetched rank on an event's leaderboard; nothing reads
  // it back.
  void SetEventRank(const std::string& eventId, std::int32_t rank);
  // Whether the first-time analytics event of that name was already sent.
  bool GetTrackFirstOperation(const std::string& name) const;
  void SetTrackFirstOperationComplete(const std::string& name);

  // The generic forwarders behind every property (always per scene).
  bool GetValue(const std::string& key, bool defaultValue, bool isCurrenEncrypt) const;
  std::int32_t GetValue(const std::string& key, std::int32_t defaultValue, bool isCurrenEncrypt) const;
  std::int64_t GetValue(const std::string& key, std::int64_t defaultValue, bool isCurrenEncrypt) const;
  std::string GetValue(const std::string& key, const std::string& defaultValue, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, bool value, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, std::int32_t value, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, std::int64_t value, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, const std::string& value, bool isCurrenEncrypt) const;

 private:
  friend class foundation::BasicSingleton<NativeDataManager, foundation::GameSingletonFamily>;
  NativeDataManager() = default;
};
