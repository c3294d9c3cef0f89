#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "foundation/save/SaveValueError.h"

// Damage in the save, told to the player instead of leaving a dead board.
//
// A value the facades cannot read (it does not unscramble, is no number, or
// its JSON or decimal text does not parse) reads as its default and play goes on.
// So does JSON that parses but that its owner's typed read refuses (the
// wrong kinds, missing members, numbers out of range, negative amounts):
// every owner reads its saved JSON through ReadJson, which takes that damage
// to the same path. The
// entry itself stays as it is until the game next saves that key. The first
// such value of a start keeps a copy of the store beside it
// ("prefs.sqlite.unreadable-<time>") and tells the player, through the host,
// that part of the save was damaged and where the copy is; later ones of the
// same start are only logged.
//
// A flush that cannot reach the disk keeps its changes pending and is told
// once; play goes on and the next flush that succeeds writes them all.
//
// How the store itself loaded is checked at the facades' first use of it: a
// store that could not be read and was moved aside, or one that cannot be
// written at all (a data folder without write access), is told the same way.
//
// "A start" is one preference store as loaded: a new store (the next
// process, or a test's restart over a new backend) is told afresh. Main
// thread only.
class SaveDamage {
 public:
  // `problem` says what is wrong, never the stored text.
  static void UnreadableValue(const std::string& key, const std::string& problem);
  // The text when it is empty or parses as JSON; otherwise an unreadable
  // value, and the empty text.
  static std::string ParsableJson(const std::string& key, const std::string& text);
  // The text when it is empty or a whole number (the decimal grammar of
  // ConvertUtil); otherwise an unreadable value, and `defaultText`.
  static std::string ParsableDecimal(const std::string& key, const std::string& text, const std::string& defaultText);
  // Tells how the store in use loaded, once per store.
  static void CheckStoreLoad();
  // A flush of the store in use did not reach the disk (a full disk, a data
  // folder made read-only): its changes stay pending for the next flush.
  // The player is told once per store that progress cannot be saved now;
  // later failures of the same store are only logged by the store.
  static void FlushFailed();

  // The owner's typed read of the saved JSON `text` of `key`: nullopt for an
  // empty text (nothing saved), and for a text that does not parse or that
  // `read` refuses by throwing (a JsonError, a SaveValueError, any other
  // standard exception of its reads); that is told as an unreadable value
  // and the owner starts the value over as for nothing saved.
  template <typename Read>
  static auto ReadJson(const std::string& key, const std::string& text, Read read)
      -> std::optional<std::decay_t<decltype(read(std::declval<const engine::Json&>()))>> {
    if (text.empty()) return std::nullopt;
    const std::optional<engine::Json> json = engine::JsonText::TryParse(text);
    if (!json) {
      UnreadableValue(key, "not JSON text");
      return std::nullopt;
    }
    try {
      return read(*json);
    } catch (const SaveValueError& error) {
      UnreadableValue(key, error.Problem());
    } catch (const std::exception& error) {
      UnreadableValue(key, error.what());
    }
    return std::nullopt;
  }

  // What the facades' reads go through: `read()`, or `defaultValue` when it
  // raises SaveValueError (told as above).
  template <typename T, typename Read>
  static T ReadOrDefault(const T& defaultValue, Read read) {
    CheckStoreLoad();
    try {
      return read();
    } catch (const SaveValueError& error) {
      UnreadableValue(error.Key(), error.Problem());
      return defaultValue;
    }
  }
};
