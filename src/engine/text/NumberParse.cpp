/*
 * Parses text into numbers with std::from_chars, which ignores the locale and reports overflow
 * instead of wrapping. Prepared first trims the text and settles the sign, then the parser must
 * consume all that is left. Float goes through Double and adds its own range check.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The text without surrounding spaces and without a leading '+'; nullopt when
// nothing is left or the sign is doubled.
std::optional<std::string_view> Prepared(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts '-' but not '+', so the plus is removed here. The next character is checked
  // because "+-5" would otherwise be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <typename T>
std::optional<T> Whole(std::string_view text) {
  const auto prepared = Prepared(text);
  if (!prepared) return std::nullopt;
  T value{};
  const auto result = std::from_chars(prepared->data(), prepared->data() + prepared->size(), value);
  // "12px" parses as 12 but stops at 'p', so the end pointer must be compared as well as the error
  // code.
  if (result.ec != std::errc() || result.ptr != prepared->data() + prepared->size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> NumberParse::Double(std::string_view text) {
  const auto prepared = Prepared(text);
  if (!prepared) return std::nullopt;
  // from_chars would take "inf" and "nan"; the game's numbers never use them.
  for (char c : *prepared) {
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return std::nullopt;
  }
  double value = 0.0;
  const auto result =
      std::from_chars(prepared->data(), prepared->data() + prepared->size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != prepared->data() + prepared->size()) return std::nullopt;
  return value;
}

std::optional<float> NumberParse::Float(std::string_view text) {
  const auto value = Double(text);
  if (!value) return std::nullopt;
  // The limit is the largest finite float; converting a double beyond the float range is
  // undefined. Very small values pass: 1e-50 becomes 0.
  if (std::fabs(*value) > 3.4028234663852886e38) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<std::int32_t> NumberParse::Int32(std::string_view text) { return Whole<std::int32_t>(text); }

std::optional<std::int64_t> NumberParse::Int64(std::string_view text) { return Whole<std::int64_t>(text); }

}  // namespace engine
