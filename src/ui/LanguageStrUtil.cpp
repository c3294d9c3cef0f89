/*
 * Fills numbers into localised texts, picks fonts by language, turns dollar prices into local
 * price texts and masks listed words. The text setters read a label's key, look up its text and
 * put the numbers where the '#' marks stand. Price conversion shares one process-wide state: the
 * country is refreshed from the saved data on each call, while the table row and culture are
 * searched for until a row matches and then kept. The word filter works on decoded code points,
 * not bytes, so its positions hold for any script.
 */
#include "ui/LanguageStrUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/Fonts.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "foundation/SplitText.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "ui/CultureCurrencyFormat.h"
#include "ui/LanguageConst.h"
#include "ui/UILocalize.h"

namespace {

// MatchCurrencyRow sets the row and cultureInfo together; until a row matches, the row is empty
// and prices are formatted as en-US.
struct CurrencyState {
  std::optional<engine::OrderedMap<std::string, double>> currencyLocalLization;
  std::string userCountry = "US";
  std::string cultureInfo = "en-US";
};

CurrencyState& Currency() {
  static CurrencyState state;
  return state;
}

// A missing part reads as empty, so a text with fewer '#' marks than numbers still gets every
// number.
std::string_view Part(const std::vector<std::string_view>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : std::string_view();
}

// The text without its first `count` characters (code points).
std::string DropCharacters(const std::string& text, std::size_t count) {
  std::size_t offset = 0;
  // Steps by whole characters: dropping one from "€5" leaves "5", although the sign takes three
  // bytes. A text shorter than count becomes empty.
  for (std::size_t i = 0; i < count && offset < text.size(); ++i) offset += engine::Utf8::Next(text, offset);
  return text.substr(offset);
}

// A simple upper-case mapping of the Latin, Greek and Cyrillic letters, for
// comparisons that ignore case.
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Here capitals have even codes and the small letter follows, so 0x101 becomes 0x100. In the
  // ranges of the next line capitals are odd, so 0x17A becomes 0x179.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  // The final sigma, 0x3C2, is left out because 0x20 below it there is no letter.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

// Indexes of code points, both ends included.
struct Span {
  std::size_t first;
  std::size_t last;
};

// The word's characters in order from one start: the first occurrence of
// each after the previous one, within the allowed distance.
std::optional<Span> MatchWordFrom(const std::vector<char32_t>& content, const std::vector<char32_t>& word,
                                  std::size_t start) {
  // The caller has already matched the first character, so a one-character word returns at once
  // with first and last equal to start.
  Span span{start, start};
  for (std::size_t i = 1; i < word.size(); ++i) {
    const std::size_t searchFrom = span.last + 1;
    if (searchFrom >= content.size()) return std::nullopt;
    const char32_t wanted = Upper(word[i]);
    std::size_t at = searchFrom;
    while (at < content.size() && Upper(content[at]) != wanted) ++at;
    if (at == content.size()) return std::nullopt;
    // Distance 1 means the next character must be adjacent, so "a-b" does not match "ab". A
    // Chinese character may stand 2 away, which lets one foreign character sit between two of
    // them; the span then covers it too.
    const std::size_t allowance = LanguageStrUtil::isCHS(word[i]) ? 2 : 1;
    if (at - span.last > allowance) return std::nullopt;
    span.last = at;
  }
  return span;
}

// Every occurrence of the word's first character is tried as a start, so a
// listed word is found even when its first letter comes earlier elsewhere
// ("Ace Admin").
std::optional<Span> MatchWord(const std::vector<char32_t>& content, const std::vector<char32_t>& word) {
  if (word.empty()) return std::nullopt;
  const char32_t first = Upper(word[0]);
  for (std::size_t start = 0; start < content.size(); ++start) {
    // For "admin" in "Ace Admin", start 0 fails because the first d is at 5, too far away; start 4
    // then matches and gives the span 4 to 8.
    if (Upper(content[start]) != first) continue;
    if (auto span = MatchWordFrom(content, word, start)) return span;
  }
  return std::nullopt;
}

std::string WithoutAll(std::string text, const std::string& part) {
  // An empty part would be found at every position and erase nothing, so the loop would never end.
  if (part.empty()) return text;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

std::string LanguageStrUtil::GetStrFromKey(const engine::GameObject& objt) {
  const auto* localize = objt.GetComponent<UILocalize>();
  // Without a UILocalize the result is empty, and the SetText overloads then leave the label's
  // text as it is.
  if (!localize) return {};
  return engine::Localization::Get(localize->key);
}

void LanguageStrUtil::SetText(engine::Label& textObj, std::string_view number) {
  const std::string text = GetStrFromKey(textObj.gameObject());
  if (text.empty()) return;
  textObj.SetText(GetText(text, number));
}

void LanguageStrUtil::SetText(engine::Label& textObj, std::string_view number1, std::string_view number2) {
  const std::string text = GetStrFromKey(textObj.gameObject());
  if (text.empty()) return;
  textObj.SetText(GetText(text, number1, number2, false));
}

std::string LanguageStrUtil::PlaneName(const std::string& tableName) {
  const std::string key = "PlaneName/" + tableName;
  return engine::Localization::Exists(key) ? engine::Localization::Get(key) : tableName;
}

// "Level # of 10" with "3" gives "Level 3 of 10". Only the first two parts are used, so anything
// after a second '#' is left out.
std::string LanguageStrUtil::GetText(std::string_view text, std::string_view number) {
  const auto parts = foundation::SplitText(text, '#');
  std::string out(Part(parts, 0));
  out.append(number);
  out.append(Part(parts, 1));
  return out;
}

std::string LanguageStrUtil::GetText(std::string_view text, std::string_view number1, std::string_view number2,
                                     bool number1IsBehind) {
  // Swaps only the local views: "Buy # for #" with 3 and 50 gives "Buy 3 for 50", or "Buy 50 for
  // 3" when number1IsBehind is set.
  if (number1IsBehind) std::swap(number1, number2);
  const auto parts = foundation::SplitText(text, '#');
  std::string out(Part(parts, 0));
  out.append(number1);
  out.append(Part(parts, 1));
  out.append(number2);
  out.append(Part(parts, 2));
  return out;
}

void LanguageStrUtil::SetLanguageFont(engine::Label& textObj) {
  const ResourcePool& pool = ResourcePool::Instance();
  const std::string& language = engine::Localization::Language();
  if (language == LanguageConst::Chinese) {
    textObj.SetFontName(pool.GetChineseFont());
  } else if (language == LanguageConst::Japanese) {
    textObj.SetFontName(pool.GetJapaneseFont());
  } else {
    textObj.SetFontName(pool.GetEnglishFont());
  }
}

// Redirects the English font's name instead of visiting labels, so labels that use that name
// follow the language. The old mapping is removed first, which is also what brings the English
// font back for the other languages.
void LanguageStrUtil::FollowLanguageFont() {
  const ResourcePool& pool = ResourcePool::Instance();
  const std::string& language = engine::Localization::Language();
  const std::string english = pool.GetEnglishFont();
  if (english.empty()) return;
  engine::Fonts::Unmap(english);
  if (language == LanguageConst::Chinese) {
    engine::Fonts::Map(english, engine::Fonts::Resolve(pool.GetChineseFont()));
  } else if (language == LanguageConst::Japanese) {
    engine::Fonts::Map(english, engine::Fonts::Resolve(pool.GetJapaneseFont()));
  }
}

void LanguageStrUtil::SetCurrencyText(engine::Label& textObj, const std::string& fmoney) {
  SetLanguageFont(textObj);
  textObj.SetText(ConvertCurrency(fmoney));
}

std::string LanguageStrUtil::ConvertCurrency(const std::string& fmoney) {
  if (::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) {
    return ConvertCurrency(fmoney, tables->CurrencyLocalDic());
  }
  // With an empty table no row can match, so the search is repeated once the real tables exist.
  static const CurrencyTable kNoBoardYet;
  return ConvertCurrency(fmoney, kNoBoardYet);
}

void LanguageStrUtil::MatchCurrencyRow(const CurrencyTable& table) {
  CurrencyState& s = Currency();
  for (const auto& [culture, row] : table) {
    // Compares the last two letters, so "en-US" fits "US". The loop does not stop at a match: if
    // de-CH and then fr-CH were listed, CH would take fr-CH. The row is copied, so it does not
    // depend on the table afterwards.
    if (culture.size() >= 2 && culture.compare(culture.size() - 2, 2, s.userCountry) == 0) {
      s.cultureInfo = culture;
      s.currencyLocalLization = row;
    }
  }
}

std::string LanguageStrUtil::ConvertCurrency(const std::string& fmoney, const CurrencyTable& table) {
  CurrencyState& s = Currency();
  const std::string savedCountry = CommonDataManager::Instance().UserCountry();
  if (!savedCountry.empty()) s.userCountry = savedCountry;
  if (!s.currencyLocalLization) MatchCurrencyRow(table);
  // Only texts that start with '$' are converted. The empty test comes first because front() on an
  // empty string is undefined.
  if (fmoney.empty() || fmoney.front() != '$') return fmoney;

  double amount = 0.0;
  // The row is keyed by the whole text, '$' included. Without an entry the dollar figure itself is
  // formatted, so "$4.99" gives 4.99 with no exchange rate applied.
  if (const double* local = s.currencyLocalLization ? s.currencyLocalLization->Find(fmoney) : nullptr) {
    amount = *local;
  } else if (auto parsed = engine::NumberParse::Double(std::string_view(fmoney).substr(1))) {
    amount = *parsed;
  } else {
    engine::Log::Error("The price \"" + fmoney + "\" is not a dollar amount");
    return fmoney;
  }

  const std::string text = CultureCurrencyFormat::Format(amount, s.cultureInfo);
  // These countries get a fixed sign in place of the formatter's leading characters: one for the
  // yen and won, four for the franc, so "CHF 5" would become "CHF5".
  if (s.userCountry == "JP") return "\uFFE5" + DropCharacters(text, 1);
  if (s.userCountry == "KR") return "\u20A9" + DropCharacters(text, 1);
  if (s.userCountry == "CH") return "CHF" + DropCharacters(text, 4);
  return text;
}

bool LanguageStrUtil::Filter(const std::string& content, const std::vector<std::string>& sensitive_word,
                             std::string& result_str, int /*filter_deep*/, const std::string& replace_str) {
  result_str = content;
  bool replaced = false;
  for (const std::string& rawWord : sensitive_word) {
    // The mask is taken out of the word so that already masked text cannot match through it: with
    // "*", the word "b*d" is searched as "bd". A word made only of masks becomes empty and is
    // skipped.
    const std::string word = WithoutAll(rawWord, replace_str);
    if (word.empty()) continue;
    const std::vector<char32_t> wordChars = engine::Utf8::Decode(word);
    // Every proper replacement uses up a character of the content, so this
    // many rounds are enough; it only stops a replacement that matches the
    // word itself from looping for ever.
    std::size_t rounds = engine::Utf8::Length(result_str) + 1;
    while (rounds-- > 0) {
      // Decoded again each round, as a replacement of another length shifts the positions.
      const std::vector<char32_t> chars = engine::Utf8::Decode(result_str);
      const auto span = MatchWord(chars, wordChars);
      if (!span) break;
      std::string next = engine::Utf8::Encode({chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(span->first)});
      // One mask for each character in the span, skipped ones included: "a BAD day" with the word
      // "bad" and "*" has the span 2 to 4 and becomes "a *** day".
      for (std::size_t i = span->first; i <= span->last; ++i) next += replace_str;
      next += engine::Utf8::Encode({chars.begin() + static_cast<std::ptrdiff_t>(span->last) + 1, chars.end()});
      result_str = std::move(next);
      replaced = true;
    }
  }
  return replaced;
}

// Both ends are included. Kana lie outside this range, so they must be adjacent in MatchWordFrom,
// while kanji inside it get the wider distance.
bool LanguageStrUtil::isCHS(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }

// Gives "US" until a price conversion has read a saved country, since only ConvertCurrency
// refreshes it.
const std::string& LanguageStrUtil::UserCountry() { return Currency().userCountry; }
const std::string& LanguageStrUtil::CultureName() { return Currency().cultureInfo; }
