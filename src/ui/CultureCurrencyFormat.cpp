/*
 * Writes an amount of money the way a given culture does. Format looks up the culture's row, has
 * the amount rounded to fixed decimals, groups the whole part, swaps in the culture's decimal
 * separator and finally places the currency sign. The minus is taken off first and put back last,
 * so grouping and sign placement only ever see digits.
 */
#include "ui/CultureCurrencyFormat.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace {

// Where the sign goes: "$n", "$ n", "n $" (the space is a no-break space).
enum class SignPlacement { Before, BeforeSpaced, AfterSpaced };

struct CultureCurrency {
  std::string_view name;
  std::string_view symbol;
  int decimals;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
  SignPlacement placement;
  // Digits of the groups right of the first separator (Indian grouping
  // puts 3 next to the decimal point, then 2s).
  int firstGroup = 3;
  int laterGroups = 3;
  // Whole parts shorter than this many digits plus a group are not grouped
  // (Spanish writes 1234 but 12.345).
  int minimumGrouping = 1;
};

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The en-US row must stay first, because FindOrDefault falls back to index 0. Rows that omit the
// last three values get groups of three and a minimum of one leading digit.
constexpr CultureCurrency kCultures[] = {
    {"en-US", "$", 2, ".", ",", SignPlacement::Before},
    {"en-GB", "\u00A3", 2, ".", ",", SignPlacement::Before},
    {"en-CA", "$", 2, ".", ",", SignPlacement::Before},
    {"en-AU", "$", 2, ".", ",", SignPlacement::Before},
    {"de-DE", "\u20AC", 2, ",", ".", SignPlacement::AfterSpaced},
    {"fr-FR", "\u20AC", 2, ",", kNoBreakSpace, SignPlacement::AfterSpaced},
    {"es-ES", "\u20AC", 2, ",", ".", SignPlacement::AfterSpaced, 3, 3, 2},
    {"it-IT", "\u20AC", 2, ",", ".", SignPlacement::AfterSpaced},
    {"nl-NL", "\u20AC", 2, ",", ".", SignPlacement::BeforeSpaced},
    {"de-CH", "CHF", 2, ".", "\u2019", SignPlacement::BeforeSpaced},
    {"ja-JP", "\uFFE5", 0, ".", ",", SignPlacement::Before},
    {"ko-KR", "\u20A9", 0, ".", ",", SignPlacement::Before},
    {"zh-TW", "$", 2, ".", ",", SignPlacement::Before},
    {"zh-CN", "\u00A5", 2, ".", ",", SignPlacement::Before},
    {"ru-RU", "\u20BD", 2, ",", kNoBreakSpace, SignPlacement::AfterSpaced},
    {"pt-BR", "R$", 2, ",", ".", SignPlacement::BeforeSpaced},
    {"es-MX", "$", 2, ".", ",", SignPlacement::Before},
    {"hi-IN", "\u20B9", 2, ".", ",", SignPlacement::Before, 3, 2},
    {"tr-TR", "\u20BA", 2, ",", ".", SignPlacement::Before},
};

const CultureCurrency* Find(std::string_view name) {
  for (const auto& culture : kCultures) {
    if (culture.name == name) return &culture;
  }
  return nullptr;
}

const CultureCurrency& FindOrDefault(std::string_view name) {
  if (const CultureCurrency* culture = Find(name)) return *culture;
  static std::set<std::string, std::less<>> warned;
  // insert reports true only for a name not yet in the set, which limits the warning to one per
  // unknown culture.
  if (warned.insert(std::string(name)).second) {
    engine::Log::Warning("No currency format for the culture \"" + std::string(name) + "\"; using en-US");
  }
  return kCultures[0];
}

std::string Grouped(std::string_view digits, const CultureCurrency& culture) {
  const int length = static_cast<int>(digits.size());
  // With the usual 3 + 1, "123" is returned as it is and "1234" goes on; the check also ensures
  // that the first boundary is above zero.
  if (length < culture.firstGroup + culture.minimumGrouping) return std::string(digits);
  std::string out;
  int boundary = length - culture.firstGroup;
  std::vector<int> cuts;
  // Walks from the right and inserts each cut in front, so the cuts end up in ascending order. For
  // "1234567", en-US gives cuts 1 and 4, so 1,234,567; hi-IN gives 2 and 4, so 12,34,567.
  while (boundary > 0) {
    cuts.insert(cuts.begin(), boundary);
    boundary -= culture.laterGroups;
  }
  int from = 0;
  for (int cut : cuts) {
    out.append(digits.substr(from, cut - from));
    out.append(culture.groupSeparator);
    from = cut;
  }
  out.append(digits.substr(from));
  return out;
}

}  // namespace

bool CultureCurrencyFormat::IsKnown(std::string_view cultureName) { return Find(cultureName) != nullptr; }

std::string CultureCurrencyFormat::Format(double amount, std::string_view cultureName) {
  const CultureCurrency& culture = FindOrDefault(cultureName);
  std::string fixed = engine::NumberFormat::Fixed(amount, culture.decimals);
  const bool negative = !fixed.empty() && fixed.front() == '-';
  // The minus has to go before grouping, or it would count as a digit: "-123" would be four
  // characters long and come out as "-,123".
  if (negative) fixed.erase(0, 1);
  const std::size_t point = fixed.find('.');
  // For a culture with no decimals there is no point; npos then makes substr take the whole text.
  std::string number = Grouped(std::string_view(fixed).substr(0, point), culture);
  if (point != std::string::npos) {
    number.append(culture.decimalSeparator);
    number.append(fixed.substr(point + 1));
  }
  std::string text;
  switch (culture.placement) {
    case SignPlacement::Before: text = std::string(culture.symbol) + number; break;
    case SignPlacement::BeforeSpaced: text = std::string(culture.symbol) + std::string(kNoBreakSpace) + number; break;
    case SignPlacement::AfterSpaced: text = number + std::string(kNoBreakSpace) + std::string(culture.symbol); break;
  }
  // The minus leads the whole text, currency sign included: -1234.5 becomes "-$1,234.50" in en-US
  // and "-1.234,50" followed by the spaced euro sign in de-DE.
  return negative ? "-" + text : text;
}
