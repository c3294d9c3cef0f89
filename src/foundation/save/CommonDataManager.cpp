/*
 * Expands the key rows into typed getters and setters and adds by hand the values that need their
 * own conversion or key. Both kinds end in the GetValue and SaveValue overloads at the bottom,
 * which are the way to CustomPlayerPrefs for every read and write of a value. Reads run inside
 * SaveDamage::ReadOrDefault, and writes call SaveDamage::CheckStoreLoad before saving. Numbers and
 * lists that the overloads cannot carry are stored as text, and text that does not parse is
 * reported to SaveDamage and read as zero or none.
 */
#include "foundation/save/CommonDataManager.h"

#include <nlohmann/json.hpp>

#include "foundation/ConvertUtil.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/SaveDamage.h"

namespace {

// Names for the last two arguments of GetValue and SaveValue. Both are plain bools, so swapping
// them would still compile while addressing another form of the value.
constexpr bool kCommon = true;
constexpr bool kScrambled = true;

constexpr const char* kUserNameKey = "user_name";
constexpr const char* kFirstEnterTimeKey = "first_enter_time";
constexpr const char* kOngoingTaskItemsKey = "ongoing_task_items";
constexpr const char* kUnreachAcceptLevelTasksKey = "unreach_accept_level_tasks";
constexpr const char* kPlayableCountKey = "playable_count";
constexpr const char* kPlayableDailyCountKey = "playable_daily_count";
constexpr const char* kPlayableConfigKey = "playable_config";

// The parser's own messages quote the text, so they are replaced by one that
// names only the key. A text that is no JSON list reads as none.
std::optional<engine::Json> ReadJsonList(const CommonDataManager& data, const char* key) {
  const std::string text = data.GetValue(key, std::string(), kCommon, kScrambled);
  // Empty text means that nothing is stored, so it gives none without a damage report.
  if (text.empty()) return std::nullopt;
  // With false as the last argument the parser does not throw on bad text but returns a discarded
  // value. That value is not an array, so the one check below catches both broken JSON and valid
  // JSON of another shape, such as an object.
  engine::Json list = engine::Json::parse(text, nullptr, false);
  if (!list.is_array()) {
    SaveDamage::UnreadableValue(key, "not a JSON list");
    return std::nullopt;
  }
  return list;
}

}  // namespace

// The row X(LaunchCount, "launch_cou", Int, 0) becomes LaunchCount() and SetLaunchCount(value).
// The cast on the default matters because it picks the GetValue overload: a bare "" would choose
// the bool one, since a pointer converts to bool by a standard conversion, which ranks ahead of
// building a std::string.
#define COMMON_DATA_DEFINE(Name, key, kind, defaultValue)                                 \
  SAVE_VALUE_TYPE(kind) CommonDataManager::Name() const {                                 \
    return SAVE_VALUE_READ(kind, key,                                                     \
                           GetValue(key, SAVE_VALUE_TYPE(kind)(defaultValue), kCommon, kScrambled), \
                           SAVE_VALUE_TYPE(kind)(defaultValue));                                        \
  }                                                                                       \
  void CommonDataManager::Set##Name(SAVE_VALUE_ARG(kind) value) {                         \
    SaveValue(key, value, kCommon, kScrambled);                                           \
  }
COMMON_DATA_KEYS(COMMON_DATA_DEFINE)
#undef COMMON_DATA_DEFINE

#define COMMON_DATA_DEFINE_GETTER(Name, key, kind, defaultValue)                    \
  SAVE_VALUE_TYPE(kind) CommonDataManager::Name() const {                           \
    return SAVE_VALUE_READ(kind, key,                                               \
                           GetValue(key, SAVE_VALUE_TYPE(kind)(defaultValue), kCommon, kScrambled), \
                           SAVE_VALUE_TYPE(kind)(defaultValue));                                        \
  }
COMMON_DATA_READ_ONLY_KEYS(COMMON_DATA_DEFINE_GETTER)
#undef COMMON_DATA_DEFINE_GETTER

std::string CommonDataManager::UserName() const {
  // The presence of the key decides, not its text, so a saved empty name comes back empty instead
  // of being replaced by the derived one.
  if (HasKey(kUserNameKey, kScrambled)) return GetValue(kUserNameKey, std::string(), kCommon, kScrambled);
  return ConvertUtil::UserId2CaptainId(UserID());
}

bool CommonDataManager::HasUserName() const { return HasKey(kUserNameKey, kScrambled); }

void CommonDataManager::SetUserName(const std::string& value) { SaveValue(kUserNameKey, value, kCommon, kScrambled); }

std::string CommonDataManager::VersionCode() const {
  // These flags have to match those in SetVersionCode, or the getter would ask for another form of
  // the key than the one written.
  return GetValue(CustomPlayerPrefs::VERSION_CODE, std::string(), kCommon, false);
}

void CommonDataManager::SetVersionCode(const std::string& value) {
  SaveValue(CustomPlayerPrefs::VERSION_CODE, value, kCommon, false);
}

std::string CommonDataManager::Old_Bug_VersionCode() const {
  // Both flags are the reverse of those in VersionCode, so the two getters share a key name but
  // not a stored value.
  return GetValue(CustomPlayerPrefs::VERSION_CODE, std::string(), false, kScrambled);
}

std::int64_t CommonDataManager::FirstEnterTime() const {
  // The default is the text "0", so an absent key parses to 0 without a report. Unreadable text
  // also gives 0, but is reported first; callers cannot tell the two apart by the result.
  const std::string text = GetValue(kFirstEnterTimeKey, std::string("0"), kCommon, kScrambled);
  try {
    return ConvertUtil::Str2Long(text);
  } catch (const std::exception&) {
    SaveDamage::UnreadableValue(kFirstEnterTimeKey, "not a whole number");
    return 0;
  }
}

void CommonDataManager::SetFirstEnterTime(std::int64_t seconds) {
  // Stored as text because SaveValue has no 64-bit overload: passing the number itself would be
  // ambiguous between bool and std::int32_t and would not compile.
  SaveValue(kFirstEnterTimeKey, std::to_string(seconds), kCommon, kScrambled);
}

std::optional<engine::Json> CommonDataManager::OngoingTaskItems() const {
  return ReadJsonList(*this, kOngoingTaskItemsKey);
}

void CommonDataManager::SetOngoingTaskItems(const engine::Json& items) {
  // An empty list is stored as "[]" and reads back as an empty array, which differs from the none
  // of an absent key. Anything other than an array would be saved here but read back as none.
  SaveValue(kOngoingTaskItemsKey, items.dump(), kCommon, kScrambled);
}

std::optional<std::vector<std::string>> CommonDataManager::UnreachAcceptLevelTasks() const {
  auto list = ReadJsonList(*this, kUnreachAcceptLevelTasksKey);
  if (!list) return std::nullopt;
  std::vector<std::string> tasks;
  for (const engine::Json& task : *list) {
    // One wrong element rejects the whole list: ["a", 3] gives none, not a list holding just "a".
    // Callers therefore never get a partly read list.
    if (!task.is_string()) {
      SaveDamage::UnreadableValue(kUnreachAcceptLevelTasksKey, "not a JSON list of texts");
      return std::nullopt;
    }
    tasks.push_back(task.get<std::string>());
  }
  return tasks;
}

void CommonDataManager::SetUnreachAcceptLevelTasks(const std::vector<std::string>& tasks) {
  SaveValue(kUnreachAcceptLevelTasksKey, engine::Json(tasks).dump(), kCommon, kScrambled);
}

std::int32_t CommonDataManager::GetPlayableCount(const std::string& place) const {
  // The typed zero selects the std::int32_t overload, the same type that SetPlayableCount saves.
  return GetValue(kPlayableCountKey + place, std::int32_t{0}, kCommon, kScrambled);
}

void CommonDataManager::SetPlayableCount(const std::string& place, std::int32_t count) {
  SaveValue(kPlayableCountKey + place, count, kCommon, kScrambled);
}

std::int32_t CommonDataManager::GetPlayableDailyCount(const std::string& place) const {
  return GetValue(kPlayableDailyCountKey + place, std::int32_t{0}, kCommon, kScrambled);
}

void CommonDataManager::SetPlayableDailyCount(const std::string& place, std::int32_t count) {
  SaveValue(kPlayableDailyCountKey + place, count, kCommon, kScrambled);
}

std::string CommonDataManager::GetPlayableConfig(const std::string& place) const {
  return GetValue(kPlayableConfigKey + place, std::string(), kCommon, kScrambled);
}

void CommonDataManager::SetPlayableConfig(const std::string& place, const std::string& config) {
  SaveValue(kPlayableConfigKey + place, config, kCommon, kScrambled);
}

bool CommonDataManager::HasKey(const std::string& key, bool isCurrenEncrypt) const {
  return CustomPlayerPrefs::Instance().HasKey(key, isCurrenEncrypt);
}

void CommonDataManager::SaveValue(const std::string& key, bool value, bool isCommonData, bool isCurrenEncrypt) const {
  // Comes before the write, so if this check were to throw, nothing would be saved. The same order
  // holds in the two overloads below.
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, isCommonData, isCurrenEncrypt);
}

void CommonDataManager::SaveValue(const std::string& key, std::int32_t value, bool isCommonData,
                                  bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, isCommonData, isCurrenEncrypt);
}

void CommonDataManager::SaveValue(const std::string& key, const std::string& value, bool isCommonData,
                                  bool isCurrenEncrypt) const {
  SaveDamage::CheckStoreLoad();
  CustomPlayerPrefs::Instance().Save(key, value, isCommonData, isCurrenEncrypt);
}

bool CommonDataManager::GetValue(const std::string& key, bool defaultValue, bool isCommonData,
                                 bool isCurrenEncrypt) const {
  // The default serves twice: the store gets it for an absent key, and ReadOrDefault gets it as
  // the fallback for the guarded read. Instance() is called inside the lambda, so reaching the
  // store is part of what is guarded.
  return SaveDamage::ReadOrDefault(defaultValue, [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, isCommonData, isCurrenEncrypt);
  });
}

std::int32_t CommonDataManager::GetValue(const std::string& key, std::int32_t defaultValue, bool isCommonData,
                                         bool isCurrenEncrypt) const {
  return SaveDamage::ReadOrDefault(defaultValue, [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, isCommonData, isCurrenEncrypt);
  });
}

std::string CommonDataManager::GetValue(const std::string& key, const std::string& defaultValue, bool isCommonData,
                                        bool isCurrenEncrypt) const {
  // The explicit copy hands ReadOrDefault a string of its own as the fallback, separate from the
  // caller's text that the lambda refers to.
  return SaveDamage::ReadOrDefault(std::string(defaultValue), [&] {
    return CustomPlayerPrefs::Instance().GetValue(key, defaultValue, isCommonData, isCurrenEncrypt);
  });
}
