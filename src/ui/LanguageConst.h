#pragma once

// The language names the game speaks: the names of the localisation table's
// language columns and the only values the current language takes.
struct LanguageConst {
  static constexpr const char* English = "English";
  static constexpr const char* Chinese = "Chinese";
  static constexpr const char* French = "French";
  static constexpr const char* German = "German";
  static constexpr const char* Japanese = "Japanese";
};
