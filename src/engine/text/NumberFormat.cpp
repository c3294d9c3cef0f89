/*
 * Writes numbers as text by rounding decimal digits instead of calling printf-style formatting, so
 * no locale is involved. Non-finite values are answered first, because DecimalDigits would hold
 * them as zero. Grouped and Fixed round twice, to 15 digits and then to their decimals, while the
 * general forms round once to the requested significance. Format maps a format string onto these
 * methods.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

DecimalDigits Prepared(double value, int precision) {
  DecimalDigits digits = DecimalDigits::Exact(value);
  // This first rounding removes binary noise: 2.675 is stored slightly below 2.675, and without
  // this step two decimals would give 2.67.
  digits.RoundToSignificant(precision);
  return digits;
}

std::string WithGroups(const std::string& integer) {
  std::string text;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes where the digits left are a multiple of three: "1234567" gets one before index
    // 1 (six left) and one before index 4 (three left).
    if (i > 0 && (n - i) % 3 == 0) text += ',';
    text += integer[i];
  }
  return text;
}

std::string Signed(const DecimalDigits& digits, std::string body) {
  // The sign is read after rounding, so -0.4 as a whole number gives "0".
  return digits.Negative() ? "-" + body : body;
}

std::string GeneralOf(DecimalDigits digits, int significant) {
  digits.RoundToSignificant(significant);
  if (digits.IsZero()) return "0";
  const std::string& d = digits.Digits();
  const int exponent = digits.PointPosition() - 1;
  std::string body;
  // The exponent is that of the first digit, taken after rounding. 0.0001 has -4 and stays fixed,
  // 0.00001 has -5 and becomes "1E-05"; with 7 digits, 12345678 has 7 and becomes "1.234568E+07".
  if (exponent > -5 && exponent < significant) {
    body = digits.IntegerPart();
    // Zero or negative for whole numbers: 1500 holds the digits "15" with point 4, and IntegerPart
    // supplies the missing zeros.
    const int decimals = static_cast<int>(d.size()) - digits.PointPosition();
    if (decimals > 0) body += "." + digits.FractionPart(decimals);
  } else {
    body = d.substr(0, 1);
    if (d.size() > 1) body += "." + d.substr(1);
    const int magnitude = std::abs(exponent);
    body += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) body += '0';
    body += std::to_string(magnitude);
  }
  return Signed(digits, body);
}

bool ParseCount(std::string_view text, int& count) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be used up, so "2x" fails; from_chars takes a minus sign for an int, hence
  // the lower bound.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && count >= 0 && count <= 99;
}

}  // namespace

std::string NumberFormat::Grouped(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  DecimalDigits digits = Prepared(value, kDoublePrecision);
  digits.RoundToDecimals(0);
  return Signed(digits, WithGroups(digits.IntegerPart()));
}

std::string NumberFormat::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  DecimalDigits digits = Prepared(value, kDoublePrecision);
  digits.RoundToDecimals(decimals);
  std::string body = digits.IntegerPart();
  if (decimals > 0) body += "." + digits.FractionPart(decimals);
  return Signed(digits, body);
}

std::string NumberFormat::Whole(double value) { return Fixed(value, 0); }

std::string NumberFormat::Padded(std::int64_t value, int width) {
  // The magnitude of INT64_MIN does not fit an int64_t.
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string body = std::to_string(magnitude);
  // The width counts digits only; the sign is added afterwards.
  if (static_cast<int>(body.size()) < width) body.insert(0, static_cast<std::size_t>(width) - body.size(), '0');
  return value < 0 ? "-" + body : body;
}

std::string NumberFormat::General(double value, int significant) {
  if (!std::isfinite(value)) return NonFinite(value);
  return GeneralOf(DecimalDigits::Exact(value), significant);
}

std::string NumberFormat::General7(float value) { return General(static_cast<double>(value), kFloatPrecision); }

std::string NumberFormat::General15(double value) { return General(value, kDoublePrecision); }

std::string NumberFormat::JsonNumber(double value) {
  std::string text = General15(value);
  // An 'E' marks scientific form, which needs no ".0"; 'I' and 'N' keep the suffix off "Infinity"
  // and "NaN".
  if (text.find_first_of(".EIN") == std::string::npos) text += ".0";
  return text;
}

std::string NumberFormat::Format(double value, std::string_view format) {
  int count = 0;
  // Compared whole before the letter-and-count forms, since the switch below has no case for 'N'
  // and "N0" would be logged as unknown.
  if (format == "#,0" || format == "N0") return Grouped(value);
  if (format == "0") return Whole(value);
  if (format == "G") return General15(value);
  if (format.size() >= 2 && ParseCount(format.substr(1), count)) {
    switch (format[0]) {
      case 'F':
      case 'f':
        return Fixed(value, count);
      case 'D':
      case 'd':
        return Padded(static_cast<std::int64_t>(value), count);
      case 'G':
      case 'g':
        // "G0" means the same as "G".
        return General(value, count == 0 ? kDoublePrecision : count);
      default:
        break;
    }
  }
  Log::Error("Unknown number format \"" + std::string(format) + "\"");
  return General15(value);
}

}  // namespace engine
