#pragma once

#include <string>
#include <string_view>

// Store prices as a player of a culture expects to read them: the culture's
// currency sign, decimals, separators and sign placement, for the cultures
// the currency table ships ("en-US", "de-DE", "ja-JP", ...). A culture not
// in the list is formatted as "en-US" (logged once per name). Rounding is
// half away from zero, the same on every machine.
class CultureCurrencyFormat {
 public:
  static bool IsKnown(std::string_view cultureName);
  static std::string Format(double amount, std::string_view cultureName);
};
