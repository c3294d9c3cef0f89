/*
 * Reports damaged values, stores that failed to load and failed flushes, telling the player about
 * each kind once per store. Every report compares the current preference backend with the one it
 * last handled, kept in a shared static record, and marks it before telling, so a report raised
 * again on the way returns early. The two Parsable checks pass good text through and send bad text
 * to UnreadableValue, which logs it and keeps a copy of the save.
 */
#include "foundation/save/SaveDamage.h"

#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/host/HostMessages.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Placeholders.h"
#include "engine/ui/Localization.h"
#include "foundation/ConvertUtil.h"

namespace {

constexpr const char* kCopyTag = "unreadable";

// These English sentences are also the keys for the localization lookup, so changing one here
// parts it from its translations. {0} takes the path of the copy.
constexpr const char* kValueDamagedCopyKept =
    "Part of your save could not be read. Those values start over; the rest of your progress is kept. "
    "A copy of the damaged save was kept: {0}";
constexpr const char* kValueDamagedNoCopy =
    "Part of your save could not be read. Those values start over; the rest of your progress is kept. "
    "No copy of the damaged save could be kept.";
constexpr const char* kStoreMovedAside =
    "Your save could not be read, so the game starts over. The damaged save was kept: {0}";
constexpr const char* kStoreNotWritable =
    "Your progress cannot be saved: the save file {0} cannot be opened or created. "
    "What you play now is lost when the game closes.";
constexpr const char* kFlushFailed =
    "Your progress cannot be saved right now: the save file {0} cannot be written (the disk may be full or "
    "read-only). Play goes on, and the game saves everything as soon as it can.";
constexpr const char* kCloseLabel = "OK";

// The stores already handled, by what they were told of.
struct Told {
  // Weak, so this record does not keep a closed store alive. Each kind of report has its own mark
  // and does not silence the others.
  std::weak_ptr<engine::PrefBackend> loadChecked;
  std::weak_ptr<engine::PrefBackend> valueDamage;
  std::weak_ptr<engine::PrefBackend> flushFailed;
};

Told& Stores() {
  static Told told;
  return told;
}

bool Is(const std::weak_ptr<engine::PrefBackend>& seen, const std::shared_ptr<engine::PrefBackend>& backend) {
  // Compares ownership, not addresses, so a new store placed at an old one's address still counts
  // as new. The expired test keeps an empty mark from matching an empty backend.
  return !seen.owner_before(backend) && !backend.owner_before(seen) && !seen.expired();
}

void TellPlayer(const std::string& key, const std::string& value = {}) {
  // The text is looked up with its {0} still in place and filled afterwards; filled first, it
  // would no longer match its key.
  engine::HostMessages::Tell({engine::Placeholders::Fill(engine::Localization::Get(key), {value}),
                              engine::Localization::Get(kCloseLabel)});
}

}  // namespace

void SaveDamage::UnreadableValue(const std::string& key, const std::string& problem) {
  // Logged for each damaged value, even when the copy and the message below are skipped because
  // this store was handled before.
  engine::Log::Error("Saved value of '" + key + "' is unreadable (" + problem +
                     "); it reads as its default until it is saved again");
  const std::shared_ptr<engine::PrefBackend>& backend = engine::Prefs::Instance().SharedBackend();
  if (Is(Stores().valueDamage, backend)) return;
  Stores().valueDamage = backend;
  const std::optional<std::filesystem::path> copy = backend->KeepCopy(kCopyTag);
  if (copy) {
    engine::Log::Warning("A copy of the save with the unreadable value was kept: " + copy->string());
    TellPlayer(kValueDamagedCopyKept, copy->string());
  } else {
    TellPlayer(kValueDamagedNoCopy);
  }
}

std::string SaveDamage::ParsableJson(const std::string& key, const std::string& text) {
  // Empty text is not valid JSON but is the default of the Json rows, so it passes without a
  // report.
  if (text.empty() || engine::JsonText::Accepts(text)) return text;
  UnreadableValue(key, "not JSON text");
  return {};
}

std::string SaveDamage::ParsableDecimal(const std::string& key, const std::string& text,
                                        const std::string& defaultText) {
  // Empty is the default of several Decimal rows and means no value yet, not damage.
  if (text.empty()) return text;
  try {
    (void)ConvertUtil::Str2Long(text);
    // The parse is only a test; the caller gets the stored text itself, not the number.
    return text;
  } catch (const std::exception&) {
    UnreadableValue(key, "not a whole number");
    return defaultText;
  }
}

void SaveDamage::CheckStoreLoad() {
  const std::shared_ptr<engine::PrefBackend>& backend = engine::Prefs::Instance().SharedBackend();
  if (Is(Stores().loadChecked, backend)) return;
  Stores().loadChecked = backend;
  // A store that was moved aside gets only that message, even if the new one cannot be written. A
  // store with neither problem is marked and nothing is said.
  if (const std::optional<std::filesystem::path> moved = backend->MovedAside()) {
    TellPlayer(kStoreMovedAside, moved->string());
  } else if (!backend->CanWrite()) {
    TellPlayer(kStoreNotWritable, backend->Describe());
  }
}

void SaveDamage::FlushFailed() {
  const std::shared_ptr<engine::PrefBackend>& backend = engine::Prefs::Instance().SharedBackend();
  if (Is(Stores().flushFailed, backend)) return;
  Stores().flushFailed = backend;
  // A store that could never be written is told so as its load.
  if (!backend->CanWrite()) {
    // Shows the message about the unwritable file, or nothing if the load check has already run
    // for this store, so the player does not get two messages for one cause.
    CheckStoreLoad();
    return;
  }
  TellPlayer(kFlushFailed, backend->Describe());
}
