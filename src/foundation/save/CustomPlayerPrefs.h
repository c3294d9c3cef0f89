#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "foundation/Singleton.h"

// The one key-value store of the game's saved state, over the engine's
// preference store. It hashes keys, scrambles values (AES, then Base64) in
// stores created by this generation of the game, prefixes per-scene keys with
// the board on screen (the level id, or the running timed event) and limits
// disk flushes to one per 20 s of game time. A store created by an earlier
// generation stays plain for good: clear keys, clear values.
//
// The mode and the scramble key are decided once, when the store is created
// (CheckEncrypt); they are fixed for the process from then on. Values are
// bool, 32-bit, 64-bit or text; everything richer reaches the store as JSON
// text from the facades (CommonDataManager, NativeDataManager).
//
// Every call carries two flags: isCommonData (true: account-wide key used as
// it is; false: per-scene key, prefixed) and isCurrenEncrypt (false only for
// the first-install version and the store's own hidden entries: such a value
// stays clear even in a scrambled store, though its key is still hashed).
class CustomPlayerPrefs : public Singleton<CustomPlayerPrefs> {
 public:
  static constexpr const char* IS_ALL_ENCRYPT = "is_all_encrypt";
  static constexpr const char* VERSION_CODE = "user_download_version_code";
  static constexpr const char* MAC_ADDRESS = "user_mac_address";
  static constexpr double SAVE_TIME_INTERVAL = 20.0;

  // The game reaches the store through Instance(). Tests build another one to
  // stand for the next process over the same preference store.
  // Every flush of the engine's store (the one at shutdown included) is
  // routed through the game's instance from then on.
  CustomPlayerPrefs();

  void Save(const std::string& key, bool value, bool isCommonData, bool isCurrenEncrypt);
  void Save(const std::string& key, std::int32_t value, bool isCommonData, bool isCurrenEncrypt);
  void Save(const std::string& key, std::int64_t value, bool isCommonData, bool isCurrenEncrypt);
  void Save(const std::string& key, const std::string& value, bool isCommonData, bool isCurrenEncrypt);
  void Save(const std::string& key, const char* value, bool isCommonData, bool isCurrenEncrypt) {
    Save(key, std::string(value), isCommonData, isCurrenEncrypt);
  }

  // The stored value, or `defaultValue` when the key is absent. A scrambled
  // value that cannot be read as the default's kind throws SaveValueError and
  // stays as it is.
  bool GetValue(const std::string& key, bool defaultValue, bool isCommonData, bool isCurrenEncrypt);
  std::int32_t GetValue(const std::string& key, std::int32_t defaultValue, bool isCommonData, bool isCurrenEncrypt);
  std::int64_t GetValue(const std::string& key, std::int64_t defaultValue, bool isCommonData, bool isCurrenEncrypt);
  std::string GetValue(const std::string& key, const std::string& defaultValue, bool isCommonData,
                       bool isCurrenEncrypt);
  std::string GetValue(const std::string& key, const char* defaultValue, bool isCommonData, bool isCurrenEncrypt) {
    return GetValue(key, std::string(defaultValue), isCommonData, isCurrenEncrypt);
  }

  // Whether the engine's store holds the key: hashed when IsEncrypt(flag),
  // never prefixed.
  bool HasKey(const std::string& key, bool isCurrenEncrypt);

  // Forced: flush now and return once the values are on disk (after any
  // background write still on its way). Otherwise flush only when more than
  // 20 s of game time passed since the last unforced flush, and then in the
  // background: the values are taken now and written and synced off the
  // frame; a disk still busy with the previous one makes the next request
  // try again. Under a flush hold the request waits for the hold's end. A
  // request made during a flush (by a before-flush writer, or by a listener
  // of an error the flush logged, the background one's included) is
  // dropped: that flush carries its values, or keeps them pending when it
  // fails. A flush that fails leaves everything pending for the next one and
  // tells the player once (SaveDamage::FlushFailed), a background one at the
  // frame after it failed.
  void SaveToDisk(bool force);

  // A compound write (a purchase: the payment, the new price, the plane)
  // holds the flushes so its values reach the disk together or not at all.
  // Requests made while held, forced or not, run once when the outermost
  // hold ends: forced if any was, else as an ordinary throttled request.
  // Holds nest; SaveFlushHold pairs them with a scope.
  void BeginFlushHold();
  void EndFlushHold();
  bool IsFlushHeld() const { return holdDepth > 0; }

  // Values kept back in memory by their owners (the coin ledger writes a
  // gain at most once a second) are written by these handlers at the start
  // of every flush, so a flush never leaves an older value on disk.
  engine::Delegate<void()>& BeforeFlush() { return beforeFlush; }

  // The key under which the engine's store keeps the value.
  std::string GetCurrenLevelKey(const std::string& key, bool isCommonData, bool isCurrenEncrypt);

  static bool IsEncrypt(bool isCurrenEncrypt) { return isEncrypt && isCurrenEncrypt; }
  // MD5 of the UTF-8 bytes as 32 lowercase hex characters.
  static std::string GetHash(const std::string& text);
  static std::string Encrypt(const std::string& text);
  // Throws when the text is not Base64 or does not unscramble.
  static std::string Decrypt(const std::string& text);

 private:
  void CheckEncrypt();
  // Writes the held-back values, then flushes the engine's store; whether
  // the store reached the disk (false also for a request dropped inside a
  // flush or waiting for a hold, and for an unforced one, which is still on
  // its way).
  bool Request(bool force);
  bool Flush();
  // False when a background write is still in flight (nothing done).
  bool FlushInBackground();
  // On the main thread once the background write has finished.
  void FinishBackgroundFlush();

  static inline bool isEncrypt = false;
  static inline std::string sKEY;
  static inline std::string sIV;
  double saveTime = 0.0;
  int holdDepth = 0;
  bool forcedWhileHeld = false;
  bool askedWhileHeld = false;
  bool flushing = false;
  engine::Delegate<void()> beforeFlush;
};
