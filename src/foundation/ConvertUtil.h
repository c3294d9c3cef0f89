#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text to number conversions for every number the game reads from text
// (table cells, saved counts and times, remote values, versions), through the
// one invariant decimal grammar of foundation::DecimalNumber. An absent text
// (std::nullopt) is the "none" the callers may hand over.
class ConvertUtil {
 public:
  using Text = std::optional<std::string_view>;

  // None gives 0; otherwise the decimal rounded to the nearest integer, ties
  // to even ("2.5" -> 2). "" or a non-number throws FormatError; a value
  // outside 32 bits throws OverflowError.
  static std::int32_t Str2Int(Text text);
  // None or "" gives 0; otherwise as Str2Int with the 64-bit range.
  static std::int64_t Str2Long(Text text);
  // None gives 0; otherwise the nearest double. "" or a non-number throws.
  static double Str2Double(Text text);

  // "abc_123" -> "Captain_123": exactly two '_'-separated parts give
  // "Captain_" and the second part; anything else (none included) gives "".
  static std::string UserId2CaptainId(Text userId);
};
