#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// Implemented by components that show localised texts (next to Component as
// a second base). Every active, enabled one hears of a language change.
class Localizable {
 public:
  virtual ~Localizable() = default;
  virtual void OnLocalize() = 0;
};

// The texts of the game in every language, from the "Localization" table:
// a CSV text asset whose header holds the key column and then one column per
// language name, and whose rows hold a key and its texts (quoted cells may
// hold commas, quotes doubled and line breaks; a backslash-n in a cell is a
// line break). A later row of the same key wins.
//
// Get(key): nothing for an empty key; the key itself when the table has no
// such key; otherwise the text in the current language, or the first
// language column's text when that cell is empty or the table has no column
// for the current language. Setting the language tells every Localizable.
// The table loads at the first lookup; the language a lookup finds unset is
// the one remembered by the language store (see SetLanguageStore), or
// "English".
class Localization {
 public:
  static constexpr const char* kTablePath = "Localization";
  static constexpr const char* kStoreKey = "Language";

  // Reads the table asset again; false (logged, the old table kept) when it
  // is missing or broken.
  static bool Reload();
  // Takes a table from CSV text; false (logged, the old table kept) when it
  // has no language column.
  static bool LoadCsv(std::string_view csv);

  static const std::string& Language();
  static void SetLanguage(const std::string& language);
  // The language columns of the table, in order.
  static const std::vector<std::string>& Languages();

  static bool Exists(std::string_view key);
  static std::string Get(std::string_view key);

  // Where the chosen language is remembered (the preference store, once the
  // app wires it); without a store nothing is remembered.
  using LoadLanguage = std::function<std::optional<std::string>()>;
  using SaveLanguage = std::function<void(const std::string&)>;
  static void SetLanguageStore(LoadLanguage load, SaveLanguage save);

  // After the language changed and every Localizable was told.
  static Delegate<void()>& OnLanguageChanged();
};

}  // namespace engine
