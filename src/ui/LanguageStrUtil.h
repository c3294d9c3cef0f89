#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// Text helpers around the localisation table: values spliced into texts at
// their '#' marks, the font of the current language, store prices in the
// player's currency, and the sensitive-word filter of player names.
//
// A text with fewer '#' marks than values takes the missing parts as empty,
// so the values follow its end ("Level" with 3 gives "Level3"); parts
// behind the last value used are dropped ('a#b#c' with v gives "avb").
//
// Prices: the player's country (the one the backend sent, "US" until then)
// picks the last row of the currency table whose culture name ends in it;
// once a row matched it stays for the process. Process-wide state, main
// thread only.
class LanguageStrUtil {
 public:
  // Culture name -> (dollar price text -> local amount), in table order.
  using CurrencyTable = engine::OrderedMap<std::string, engine::OrderedMap<std::string, double>>;

  // The text of the key of the UILocalize on that object; "" without one.
  static std::string GetStrFromKey(const engine::GameObject& objt);
  // The label's key text with the value(s) spliced in; a key without text
  // leaves the label alone.
  static void SetText(engine::Label& textObj, std::string_view number);
  static void SetText(engine::Label& textObj, std::string_view number1, std::string_view number2);
  static std::string GetText(std::string_view text, std::string_view number);
  // A plane's name in the current language: the table's name is the key's
  // last part ("PlaneName/" + name); a name the localisation lacks stays as
  // the plane table has it.
  static std::string PlaneName(const std::string& tableName);
  // With number1IsBehind the two values change places (Japanese word order).
  static std::string GetText(std::string_view text, std::string_view number1, std::string_view number2,
                             bool number1IsBehind);

  // The Chinese, Japanese or English font, by the current language.
  static void SetLanguageFont(engine::Label& textObj);
  // Makes every label that names the English font draw in the current
  // language's font. Labels of the table's texts take the font when they are
  // localised; this covers the rest at once: texts code puts together
  // (numbers spliced into a text, counters, names), on labels that carry no
  // key. Follows each language change once wired (LanguageManager does).
  static void FollowLanguageFont();
  static void SetCurrencyText(engine::Label& textObj, const std::string& fmoney);
  // A dollar price text ("$4.99") in the player's currency, from the
  // current board's currency table (in dollars before any board exists);
  // anything not starting with '$' comes back as it is, and a '$' text that
  // is no amount too (logged).
  static std::string ConvertCurrency(const std::string& fmoney);
  // The same with the table given.
  static std::string ConvertCurrency(const std::string& fmoney, const CurrencyTable& table);

  // Replaces each sensitive word found in the content with one replacement
  // per character it spans; true when anything was replaced. Letters match
  // without regard to case; the word's characters must follow each other,
  // except that one character may lie before a CJK ideograph. `filter_deep`
  // has no effect. The replacement must share no character with a word.
  static bool Filter(const std::string& content, const std::vector<std::string>& sensitive_word,
                     std::string& result_str, int filter_deep = 1, const std::string& replace_str = "*");
  // U+4E00 to U+9FA5.
  static bool isCHS(char32_t character);

  static const std::string& UserCountry();
  static const std::string& CultureName();

 private:
  static void MatchCurrencyRow(const CurrencyTable& table);
};
