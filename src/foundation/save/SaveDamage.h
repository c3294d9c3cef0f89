#pragma once

#include <string>

#include "foundation/save/SaveValueError.h"

// Damage in the save, told to the player instead of leaving a dead board.
//
// A value the facades cannot read (it does not unscramble, is no number, or
// its JSON or decimal text does not parse) reads as its default and play goes on. The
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
