#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A number read from text in the game's one invariant decimal grammar,
// independent of the machine's locale: optional white space around it; one
// optional sign, leading ("-5") or trailing ("5-"); digits, with ','
// group separators after the first digit of the integer part (ignored); at
// most one '.' ("5." and ".5" are numbers). No exponent, currency or
// parentheses. Like a 96-bit decimal it keeps at most 29 significant digits
// and 28 decimals, rounding half to even, and refuses magnitudes from about
// 7.9e28 up.
class DecimalNumber {
 public:
  // Throws FormatError for text outside the grammar and OverflowError for a
  // magnitude too large.
  static DecimalNumber Parse(std::string_view text);

  bool IsNegative() const { return negative_; }
  // Rounded to the nearest integer, ties to even; OverflowError outside the
  // range of the type.
  std::int32_t ToInt32() const;
  std::int64_t ToInt64() const;
  // The nearest double.
  double ToDouble() const;

 private:
  // Rounded to the nearest integer, ties to even, as a magnitude; none when
  // it does not fit in 64 bits.
  std::optional<std::uint64_t> RoundedMagnitude() const;

  bool negative_ = false;
  // Significant digits without leading or trailing zeros ("" for zero); the
  // value is 0.digits x 10^exponent.
  std::string digits_;
  int exponent_ = 0;
  std::string text_;  // for error messages
};

}  // namespace foundation
