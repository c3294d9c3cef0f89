/*
 * Holds the exact decimal expansion of a double as a digit string and rounds it there, with no
 * further floating-point arithmetic. Exact fills the digits, both public roundings turn into a
 * digit count for RoundKeeping, and StripZeros restores the form without outer zeros that IsZero
 * relies on.
 */
#include "engine/text/DecimalDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

DecimalDigits DecimalDigits::Exact(double value) {
  DecimalDigits d;
  d.negative_ = std::signbit(value);
  if (value == 0.0 || !std::isfinite(value)) return d;
  // |value| = mantissa * 2^exponent with an odd mantissa: exactly
  // max(0, -exponent) decimals are enough to print it without rounding.
  int binaryExponent = 0;
  // The fraction lies in [0.5, 1), so scaling it by 2^53 gives a whole number. For 0.75 the
  // mantissa is 3 * 2^51, the exponent becomes 0 - 53 + 51 = -2, and two decimals are printed.
  const double fraction = std::frexp(std::fabs(value), &binaryExponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int exponent = binaryExponent - 53 + std::countr_zero(mantissa);
  const int decimals = exponent < 0 ? -exponent : 0;
  // The longest text comes from the smallest subnormal, 2^-1074: "0." and 1074 decimals, which
  // fits.
  std::array<char, 1200> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, decimals);
  int integerDigits = 0;
  bool seenPoint = false;
  for (const char* p = buffer.data(); p != result.ptr; ++p) {
    if (*p == '.') {
      seenPoint = true;
      continue;
    }
    if (!seenPoint) ++integerDigits;
    d.digits_ += *p;
  }
  d.pointPosition_ = integerDigits;
  d.StripZeros();
  return d;
}

void DecimalDigits::StripZeros() {
  std::size_t lead = 0;
  while (lead < digits_.size() && digits_[lead] == '0') ++lead;
  digits_.erase(0, lead);
  // Each leading zero dropped moves the point left: 0.0625 arrives as "00625" with point 1 and
  // leaves as "625" with point -1.
  pointPosition_ -= static_cast<int>(lead);
  while (!digits_.empty() && digits_.back() == '0') digits_.pop_back();
  if (digits_.empty()) pointPosition_ = 0;
}

void DecimalDigits::RoundKeeping(int keep) {
  if (keep >= static_cast<int>(digits_.size())) return;
  // Here the value is below a tenth of the last kept place, so it rounds to zero. With keep equal
  // to 0 the first digit still decides: 0.5 becomes 1.
  if (keep < 0) {
    digits_.clear();
    pointPosition_ = 0;
    return;
  }
  const bool up = digits_[static_cast<std::size_t>(keep)] >= '5';
  digits_.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits_[static_cast<std::size_t>(i)] == '9') {
      digits_[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits_[static_cast<std::size_t>(i)];
    } else {
      // Only nines were kept: 9.96 to two digits turns "99" into "00", then "100" with the point
      // moved to 2, stripped to "1", which is 10.
      digits_.insert(digits_.begin(), '1');
      ++pointPosition_;
    }
  }
  StripZeros();
}

void DecimalDigits::RoundToSignificant(int count) { RoundKeeping(count); }

void DecimalDigits::RoundToDecimals(int decimals) { RoundKeeping(pointPosition_ + decimals); }

std::string DecimalDigits::IntegerPart() const {
  if (pointPosition_ <= 0) return "0";
  std::string text = digits_.substr(0, static_cast<std::size_t>(pointPosition_));
  text.resize(static_cast<std::size_t>(pointPosition_), '0');
  return text;
}

std::string DecimalDigits::FractionPart(int count) const {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int index = pointPosition_ + i;
    // A negative index is a zero between the point and the first stored digit.
    text += index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[static_cast<std::size_t>(index)] : '0';
  }
  return text;
}

}  // namespace engine
