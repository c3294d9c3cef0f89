#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/Singleton.h"
#include "foundation/save/CommonDataKeys.h"
#include "foundation/save/SaveValueKinds.h"

// The typed facade of the account-wide saved values: identity and backend
// state, copies of the remote configuration, diamonds, version and A/B flags,
// settings, purchases, ad and analytics counters, event, tutorial and
// once-only flags, daily counters. One getter and one setter per row of
// CommonDataKeys.h, plus the few values with a rule of their own below.
//
// It holds nothing: every read goes to CustomPlayerPrefs and every write goes
// there at once. An absent key reads as its row's default, and reading never
// stores the default. Lists, dictionaries and records are JSON text made and
// parsed by their owners.
class CommonDataManager : public Singleton<CommonDataManager> {
 public:
#define COMMON_DATA_DECLARE(Name, key, kind, defaultValue) \
  SAVE_VALUE_TYPE(kind) Name() const;                      \
  void Set##Name(SAVE_VALUE_ARG(kind) value);
  COMMON_DATA_KEYS(COMMON_DATA_DECLARE)
#undef COMMON_DATA_DECLARE

#define COMMON_DATA_DECLARE_GETTER(Name, key, kind, defaultValue) SAVE_VALUE_TYPE(kind) Name() const;
  COMMON_DATA_READ_ONLY_KEYS(COMMON_DATA_DECLARE_GETTER)
#undef COMMON_DATA_DECLARE_GETTER

  // The stored name; without one, the name derived from the user id
  // ("Captain_" and the part after its one '_'), which is not stored.
  std::string UserName() const;
  // A name was set (UserName derives one from the user id otherwise).
  bool HasUserName() const;
  void SetUserName(const std::string& value);

  // The first-install version: a clear value even in a scrambled store.
  std::string VersionCode() const;
  void SetVersionCode(const std::string& value);
  // Where earlier generations kept the first-install version: the per-scene
  // form of the same key.
  std::string Old_Bug_VersionCode() const;

  // Device UTC seconds of the first start, kept as decimal text.
  std::int64_t FirstEnterTime() const;
  void SetFirstEnterTime(std::int64_t seconds);

  // The legacy quest items as a JSON array; none while nothing is stored.
  // Text that is not a JSON array throws the JSON reader's error.
  std::optional<engine::Json> OngoingTaskItems() const;
  void SetOngoingTaskItems(const engine::Json& items);
  std::optional<std::vector<std::string>> UnreachAcceptLevelTasks() const;
  void SetUnreachAcceptLevelTasks(const std::vector<std::string>& tasks);

  // Copied from the purchase block at sign-in; kept for this process only,
  // never written to the save store.
  std::string IapPassword() const { return iapPassword; }
  void SetIapPassword(const std::string& value) { iapPassword = value; }

  // Playable-ad counters and configuration of a place: the key is the text
  // followed directly by the place name ("playable_count" + "shop").
  std::int32_t GetPlayableCount(const std::string& place) const;
  void SetPlayableCount(const std::string& place, std::int32_t count);
  std::int32_t GetPlayableDailyCount(const std::string& place) const;
  void SetPlayableDailyCount(const std::string& place, std::int32_t count);
  std::string GetPlayableConfig(const std::string& place) const;
  void SetPlayableConfig(const std::string& place, const std::string& config);

  bool HasKey(const std::string& key, bool isCurrenEncrypt) const;

  // The generic forwarders behind every property.
  void SaveValue(const std::string& key, bool value, bool isCommonData, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, std::int32_t value, bool isCommonData, bool isCurrenEncrypt) const;
  void SaveValue(const std::string& key, const std::string& value, bool isCommonData, bool isCurrenEncrypt) const;
  bool GetValue(const std::string& key, bool defaultValue, bool isCommonData, bool isCurrenEncrypt) const;
  std::int32_t GetValue(const std::string& key, std::int32_t defaultValue, bool isCommonData,
                        bool isCurrenEncrypt) const;
  std::string GetValue(const std::string& key, const std::string& defaultValue, bool isCommonData,
                       bool isCurrenEncrypt) const;

 private:
  friend class foundation::BasicSingleton<CommonDataManager, foundation::GameSingletonFamily>;
  CommonDataManager() = default;

  std::string iapPassword;
};
