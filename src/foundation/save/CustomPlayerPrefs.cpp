/*
 * Keeps typed values in the engine's preference store and decides when they go to disk. The
 * constructor has to run first, because it settles the static mode and key that the other methods
 * depend on. A Save scrambles its value when both the store and the call ask for it, puts it under
 * the key from GetCurrenLevelKey and ends in an unforced flush request; GetValue goes the same way
 * backwards. Flush requests meet in Request, which drops, holds, throttles or runs them, and the
 * flushing flag keeps one flush from starting inside another.
 */
#include "foundation/save/CustomPlayerPrefs.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "foundation/ConvertUtil.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/save/SaveStoreSettings.h"
#include "foundation/save/SaveValueError.h"
#include "foundation/scene/LevelManager.h"
#include "platform/device/NetworkInterfaces.h"

namespace {

engine::PrefStore& Prefs() { return engine::Prefs::Instance(); }

// Game time: the engine's scaled time since start.
double GameTime() { return engine::Runtime::HasCurrent() ? engine::Time::ScaledTime() : 0.0; }

// Has to stay a number: the scrambled bool read parses this text and takes 1 as true.
std::string BoolText(bool value) { return value ? "1" : "0"; }

// The fallback of a scrambled bool read. A read that gives back the
// fallback's text counts as absent.
std::string DefaultText(bool value) { return value ? "True" : "False"; }

// The error carries the caller's own key, not the prefixed or hashed one, so a report can name the
// value that was damaged.
std::string Unscramble(const std::string& key, const std::string& stored) {
  try {
    return CustomPlayerPrefs::Decrypt(stored);
  } catch (const std::exception&) {
    throw SaveValueError(key, "not a scrambled text of this store");
  }
}

// Chooses the parser by width: a 64-bit Number goes to Str2Long, the 32-bit one to Str2Int. A
// failed parse becomes a SaveValueError, so callers meet one error type for damaged text.
template <typename Number>
Number ParseNumber(const std::string& key, const std::string& text) {
  try {
    if constexpr (sizeof(Number) == sizeof(std::int64_t)) {
      return ConvertUtil::Str2Long(text);
    } else {
      return ConvertUtil::Str2Int(text);
    }
  } catch (const std::exception&) {
    throw SaveValueError(key, "not a whole number");
  }
}

}  // namespace

// The plain mode and the default key are set before CheckEncrypt, which replaces the key only if
// the store holds one of its own. The fields are static, so building another instance settles them
// again from the store.
CustomPlayerPrefs::CustomPlayerPrefs() {
  const SaveStoreSettings settings = SaveStoreSettings::Load();
  isEncrypt = false;
  sKEY = settings.defaultKeyText;
  sIV = settings.initialisationVector;
  CheckEncrypt();
  engine::Prefs::SetFlushRoute([] { return CustomPlayerPrefs::Instance().Request(true); });
}

void CustomPlayerPrefs::CheckEncrypt() {
  const std::string hashedMarker = GetHash(IS_ALL_ENCRYPT);
  const std::string hashedDeviceKey = GetHash(MAC_ADDRESS);
  const std::string perSceneVersionKey =
      std::to_string(static_cast<int>(LevelManager::Instance().GetCurrentLevel())) + "_" + VERSION_CODE;

  // The marker has to be tested too: a scrambled store keeps its version under a hashed key, so
  // the two clear lookups find nothing there on later launches. A clear version under either name
  // means an older store, which stays plain.
  const bool isNewStore = Prefs().GetString(VERSION_CODE, "").empty() &&
                          Prefs().GetString(perSceneVersionKey, "").empty() && Prefs().GetInt(hashedMarker, 0) != 1;
  if (isNewStore) {
    // The first interface with an address supplies the key, as the 32-character hash of that
    // address. If none has one, nothing is stored and the default key stays in use.
    for (const platform::NetworkInterface& device : platform::NetworkInterfaces::List()) {
      if (device.hardwareAddress.empty()) continue;
      Prefs().SetString(hashedDeviceKey, GetHash(device.hardwareAddress));
      break;
    }
    Prefs().SetInt(hashedMarker, 1);
  }
  // Later launches take the key from the store and do not ask the hardware again, so values stay
  // readable after a network device is changed or removed.
  if (Prefs().HasKey(hashedDeviceKey)) sKEY = Prefs().GetString(hashedDeviceKey, sKEY);
  isEncrypt = Prefs().GetInt(hashedMarker, 0) == 1;
}

// Prefix first, hash last. For example, "medal_count" on level id 3 with no timed event becomes
// "3_medal_count", and a scrambled store then hashes that whole text. A running timed event
// replaces the level id with "event_" and the hash of its id, except on level_1, which keeps its
// own prefix.
std::string CustomPlayerPrefs::GetCurrenLevelKey(const std::string& key, bool isCommonData, bool isCurrenEncrypt) {
  std::string storedKey = key;
  if (!isCommonData) {
    const LevelManager::LevelId level = LevelManager::Instance().GetCurrentLevel();
    std::string prefix = std::to_string(static_cast<int>(level));
    if (level != LevelManager::LevelId::level_1) {
      if (auto eventId = LevelManager::CurrentTimedEventId()) prefix = "event_" + GetHash(*eventId);
    }
    storedKey = prefix + "_" + key;
  }
  return IsEncrypt(isCurrenEncrypt) ? GetHash(storedKey) : storedKey;
}

// Since no prefix is added, a per-scene value is found only if the caller passes the key with its
// prefix already in place.
bool CustomPlayerPrefs::HasKey(const std::string& key, bool isCurrenEncrypt) {
  return Prefs().HasKey(IsEncrypt(isCurrenEncrypt) ? GetHash(key) : key);
}

// The key is built with true whatever the flag says, so the flag decides only whether the value is
// scrambled. GetValue does the same; if the two differed, saved values would not be found.
void CustomPlayerPrefs::Save(const std::string& key, bool value, bool isCommonData, bool isCurrenEncrypt) {
  if (IsEncrypt(isCurrenEncrypt)) {
    Prefs().SetString(GetCurrenLevelKey(key, isCommonData, true), Encrypt(BoolText(value)));
  } else {
    Prefs().SetInt(GetCurrenLevelKey(key, isCommonData, true), value ? 1 : 0);
  }
  SaveToDisk(false);
}

void CustomPlayerPrefs::Save(const std::string& key, std::int32_t value, bool isCommonData, bool isCurrenEncrypt) {
  if (IsEncrypt(isCurrenEncrypt)) {
    Prefs().SetString(GetCurrenLevelKey(key, isCommonData, true), Encrypt(std::to_string(value)));
  } else {
    Prefs().SetInt(GetCurrenLevelKey(key, isCommonData, true), value);
  }
  SaveToDisk(false);
}

// Stored as text in both modes, unlike bool and 32-bit values, which a clear write keeps as
// integers.
void CustomPlayerPrefs::Save(const std::string& key, std::int64_t value, bool isCommonData, bool isCurrenEncrypt) {
  const std::string text = std::to_string(value);
  Prefs().SetString(GetCurrenLevelKey(key, isCommonData, true), IsEncrypt(isCurrenEncrypt) ? Encrypt(text) : text);
  SaveToDisk(false);
}

void CustomPlayerPrefs::Save(const std::string& key, const std::string& value, bool isCommonData,
                             bool isCurrenEncrypt) {
  Prefs().SetString(GetCurrenLevelKey(key, isCommonData, true), IsEncrypt(isCurrenEncrypt) ? Encrypt(value) : value);
  SaveToDisk(false);
}

bool CustomPlayerPrefs::GetValue(const std::string& key, bool defaultValue, bool isCommonData, bool isCurrenEncrypt) {
  const std::string storedKey = GetCurrenLevelKey(key, isCommonData, true);
  if (!IsEncrypt(isCurrenEncrypt)) return Prefs().GetInt(storedKey, defaultValue ? 1 : 0) == 1;
  const std::string fallback = DefaultText(defaultValue);
  const std::string stored = Prefs().GetString(storedKey, fallback);
  // A number's scrambled text cannot be mistaken for the fallback: even one AES block is 24
  // characters in Base64, longer than "False" or any 64-bit number in decimal.
  if (stored == fallback) return defaultValue;
  return ParseNumber<std::int32_t>(key, Unscramble(key, stored)) == 1;
}

std::int32_t CustomPlayerPrefs::GetValue(const std::string& key, std::int32_t defaultValue, bool isCommonData,
                                         bool isCurrenEncrypt) {
  const std::string storedKey = GetCurrenLevelKey(key, isCommonData, true);
  if (!IsEncrypt(isCurrenEncrypt)) return Prefs().GetInt(storedKey, defaultValue);
  const std::string fallback = std::to_string(defaultValue);
  const std::string stored = Prefs().GetString(storedKey, fallback);
  if (stored == fallback) return defaultValue;
  return ParseNumber<std::int32_t>(key, Unscramble(key, stored));
}

std::int64_t CustomPlayerPrefs::GetValue(const std::string& key, std::int64_t defaultValue, bool isCommonData,
                                         bool isCurrenEncrypt) {
  const std::string storedKey = GetCurrenLevelKey(key, isCommonData, true);
  const std::string fallback = std::to_string(defaultValue);
  const std::string stored = Prefs().GetString(storedKey, fallback);
  // The fallback is itself a decimal number, so an absent key parses back to the default with no
  // separate test.
  if (!IsEncrypt(isCurrenEncrypt)) return ParseNumber<std::int64_t>(key, stored);
  if (stored == fallback) return defaultValue;
  return ParseNumber<std::int64_t>(key, Unscramble(key, stored));
}

std::string CustomPlayerPrefs::GetValue(const std::string& key, const std::string& defaultValue, bool isCommonData,
                                        bool isCurrenEncrypt) {
  const std::string storedKey = GetCurrenLevelKey(key, isCommonData, true);
  const std::string stored = Prefs().GetString(storedKey, defaultValue);
  // The default comes back as it was passed in and must not reach Unscramble, which would reject
  // ordinary text as damaged.
  if (!IsEncrypt(isCurrenEncrypt) || stored == defaultValue) return stored;
  return Unscramble(key, stored);
}

void CustomPlayerPrefs::SaveToDisk(bool force) { (void)Request(force); }

// Gives true only for a forced flush that reached the disk. The order of the tests matters: a
// request from inside a flush is dropped before the hold could record it, and a hold outranks even
// a forced request.
bool CustomPlayerPrefs::Request(bool force) {
  if (flushing) return false;
  if (holdDepth > 0) {
    (force ? forcedWhileHeld : askedWhileHeld) = true;
    return false;
  }
  if (force) return Flush();
  const double now = GameTime();
  // With the last unforced flush at 100 s, a request at 120 s is still refused and one at 120.5 s
  // goes through. saveTime starts at 0, so the first 20 s of game time have no unforced flush
  // either.
  if (now - saveTime <= SAVE_TIME_INTERVAL) return false;
  // A disk still busy with the last one: the next request tries again.
  if (!FlushInBackground()) return false;
  // Moved on only once a background write has started, so a refused one does not cost another 20
  // s. Forced flushes leave it alone.
  saveTime = now;
  return false;
}

void CustomPlayerPrefs::BeginFlushHold() { ++holdDepth; }

void CustomPlayerPrefs::EndFlushHold() {
  if (holdDepth == 0) {
    engine::Log::Error("The save store's flush hold was ended more often than it was begun");
    return;
  }
  if (--holdDepth > 0) return;
  // The depth is already 0 here, or the request below would only be recorded again. Both flags are
  // cleared first, so the next hold starts with none pending.
  const bool forced = std::exchange(forcedWhileHeld, false);
  const bool asked = std::exchange(askedWhileHeld, false);
  if (forced || asked) SaveToDisk(forced);
}

namespace {

// Marks the save store as flushing for a scope, even one left by an exception.
class FlushingScope {
 public:
  explicit FlushingScope(bool& flushing) : flushing_(flushing) { flushing_ = true; }
  ~FlushingScope() { flushing_ = false; }
  // A copy's destructor would clear the flag while the flush is still running.
  FlushingScope(const FlushingScope&) = delete;
  FlushingScope& operator=(const FlushingScope&) = delete;

 private:
  bool& flushing_;
};

}  // namespace

// The scope ends before the failure is reported, so a save request made during the report is
// treated as an ordinary one and not dropped as part of this flush.
bool CustomPlayerPrefs::Flush() {
  bool saved = false;
  {
    FlushingScope scope(flushing);
    beforeFlush.Invoke();
    saved = Prefs().Save();
  }
  if (!saved) SaveDamage::FlushFailed();
  return saved;
}

bool CustomPlayerPrefs::FlushInBackground() {
  // Tested before the handlers run, so a refused flush does not make the owners write out their
  // held-back values.
  if (Prefs().BackgroundSaveInFlight()) return false;
  FlushingScope scope(flushing);
  beforeFlush.Invoke();
  return Prefs().SaveInBackground([] { CustomPlayerPrefs::Instance().FinishBackgroundFlush(); });
}

void CustomPlayerPrefs::FinishBackgroundFlush() {
  // Reached from inside a flush: that flush folds the write in itself.
  if (flushing) return;
  // An empty optional does not equal false, so only a write that finished and failed is reported
  // below.
  std::optional<bool> written;
  {
    FlushingScope scope(flushing);
    written = Prefs().FinishBackgroundSave();
  }
  // None: a later flush folded it in and carries its changes.
  if (written == false) SaveDamage::FlushFailed();
}

std::string CustomPlayerPrefs::GetHash(const std::string& text) { return engine::Md5::Hex(text); }

// The text is filled up with zeros to whole 16-byte blocks: "1" becomes one block, 24 characters
// in Base64. Decrypt needs the same sKEY and sIV to undo it.
std::string CustomPlayerPrefs::Encrypt(const std::string& text) {
  const engine::Bytes iv = engine::Base64::Decode(sIV);
  return engine::Base64::Encode(engine::Aes::CbcZeroEncrypt(engine::AsBytes(text), engine::AsBytes(sKEY), iv));
}

std::string CustomPlayerPrefs::Decrypt(const std::string& text) {
  const engine::Bytes iv = engine::Base64::Decode(sIV);
  const engine::Bytes cipher = engine::Base64::Decode(text);
  std::string plain = engine::BytesToString(engine::Aes::CbcZeroDecrypt(cipher, engine::AsBytes(sKEY), iv));
  // The zero padding cannot be told from zeros the text itself ended with:
  // both go.
  while (!plain.empty() && plain.back() == '\0') plain.pop_back();
  return plain;
}
