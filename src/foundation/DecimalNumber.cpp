#include "foundation/DecimalNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "foundation/ConvertErrors.h"

namespace foundation {
namespace {

constexpr int kMaxSignificantDigits = 29;
constexpr int kMaxDecimals = 28;
// The largest 96-bit magnitude: 2^96 - 1.
constexpr std::string_view kLargest = "79228162514264337593543950335";

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

[[noreturn]] void NotANumber(std::string_view text) {
  throw FormatError(Quoted(text) + " is not a decimal number");
}

// Keeps the first `keep` digits, rounding half to even on the rest (a tail of
// zeros after a 5 is a tie). Returns true when rounding carried into a new
// leading digit (999 -> 1000).
bool RoundDigits(std::string& digits, std::size_t keep) {
  if (digits.size() <= keep) return false;
  const char first = digits[keep];
  bool up = first > '5';
  if (first == '5') {
    const bool tail = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    // With no digit kept, zero counts as the even neighbour: 0.5 becomes 0, while 0.51 has a tail
    // and becomes 1. With 35 and one digit kept, the odd 3 goes up to 4.
    const bool odd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    up = tail || odd;
  }
  digits.resize(keep);
  if (!up) return false;
  for (std::size_t i = keep; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

void TrimTrailingZeros(std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

DecimalNumber DecimalNumber::Parse(std::string_view text) {
  DecimalNumber result;
  result.text_ = std::string(text);
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool signSeen = false;

  while (i < n && IsWhite(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    result.negative_ = text[i] == '-';
    signSeen = true;
    ++i;
  }

  bool anyDigit = false;
  bool pointSeen = false;
  int integerDigits = 0;  // significant digits before the point
  int leadingFractionZeros = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      anyDigit = true;
      // Leading zeros are not stored, but those after the point still shift the value, so they are
      // counted for the exponent.
      if (c == '0' && result.digits_.empty()) {
        if (pointSeen) ++leadingFractionZeros;
        continue;
      }
      result.digits_.push_back(c);
      if (!pointSeen) ++integerDigits;
    } else if (c == '.' && !pointSeen) {
      pointSeen = true;
    } else if (c == ',' && anyDigit && !pointSeen) {
      continue;
    } else {
      break;
    }
  }
  if (!anyDigit) NotANumber(text);

  for (; i < n; ++i) {
    const char c = text[i];
    if (IsWhite(c)) continue;
    // The sign may trail only if none led: "5 -" is -5, while "-5-" is refused.
    if ((c == '+' || c == '-') && !signSeen) {
      result.negative_ = c == '-';
      signSeen = true;
      continue;
    }
    NotANumber(text);
  }

  // "12.5" gives digits 125 with exponent 2; "0.05" gives digit 5 with exponent -1.
  result.exponent_ = result.digits_.empty() ? 0 : (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
  // An exponent of 29 means at least 29 digits are stored, so comparing the first 29 as text
  // orders them as numbers. Trimming zeros before this check would break that.
  if (result.exponent_ > kMaxSignificantDigits ||
      (result.exponent_ == kMaxSignificantDigits && std::string_view(result.digits_).substr(0, 29) > kLargest)) {
    throw OverflowError(Quoted(text) + " is too large for a decimal number");
  }

  // The decimal's precision: at most 28 decimals and 29 significant digits,
  // 28 where 29 would not fit in 96 bits.
  const int decimalsAllowed = kMaxDecimals + result.exponent_;
  // For 0.05 the exponent of -1 leaves 27 digits, since one of the 28 decimals is taken by the
  // leading zero.
  int keep = std::min(kMaxSignificantDigits, decimalsAllowed);
  if (keep == kMaxSignificantDigits && static_cast<int>(result.digits_.size()) >= keep &&
      std::string_view(result.digits_).substr(0, 29) > kLargest) {
    keep = kMaxSignificantDigits - 1;
  }
  // A negative count means at least 29 zeros follow the point, too little to round up to the last
  // decimal, so the value becomes zero.
  if (keep < 0) {
    result.digits_.clear();
  } else if (RoundDigits(result.digits_, static_cast<std::size_t>(keep))) {
    // The digits now begin with a new 1, so the point moves one place: 0.999 rounded up reads
    // 1.000.
    ++result.exponent_;
  }
  TrimTrailingZeros(result.digits_);
  if (result.digits_.empty()) {
    result.exponent_ = 0;
    // Zero carries no sign, so "-0" is not negative.
    result.negative_ = false;
  }
  return result;
}

std::optional<std::uint64_t> DecimalNumber::RoundedMagnitude() const {
  // A negative exponent means a value below 0.1, which rounds to 0. Exponent 0 must go on, because
  // 0.6 rounds to 1.
  if (digits_.empty() || exponent_ < 0) return 0;
  std::string integer = digits_;
  if (static_cast<int>(integer.size()) > exponent_) {
    RoundDigits(integer, static_cast<std::size_t>(exponent_));
  } else {
    integer.append(static_cast<std::size_t>(exponent_) - integer.size(), '0');
  }
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t magnitude = 0;
  for (char c : integer) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, since unsigned overflow would wrap unnoticed.
    if (magnitude > (kMax - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  return magnitude;
}

std::int32_t DecimalNumber::ToInt32() const {
  const std::int64_t wide = ToInt64();
  // The range applies after rounding: 2147483647.4 fits, while 2147483647.5 rounds to 2147483648
  // and throws.
  if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
    throw OverflowError(Quoted(text_) + " is outside the range of a 32-bit integer");
  }
  return static_cast<std::int32_t>(wide);
}

std::int64_t DecimalNumber::ToInt64() const {
  const std::optional<std::uint64_t> magnitude = RoundedMagnitude();
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // A negative number may reach 2^63, one more than a positive one.
  if (!magnitude || *magnitude > kMax + (negative_ ? 1 : 0)) {
    throw OverflowError(Quoted(text_) + " is outside the range of a 64-bit integer");
  }
  // Two's complement negation also covers the most negative value.
  return negative_ ? static_cast<std::int64_t>(~*magnitude + 1) : static_cast<std::int64_t>(*magnitude);
}

double DecimalNumber::ToDouble() const {
  if (digits_.empty()) return 0.0;
  // The digits are written as a whole number, so their count comes off the exponent: 125 with
  // exponent 2 becomes "125e-1".
  const std::string scientific = (negative_ ? "-" : "") + digits_ + "e" +
                                 std::to_string(exponent_ - static_cast<int>(digits_.size()));
  double value = 0.0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
  return value;
}

}  // namespace foundation
