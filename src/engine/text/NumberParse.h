#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Reads numbers written with '.' as the decimal point, whatever the machine's
// locale. Spaces around the number are allowed, a leading '+' or '-' too;
// anything else left over (group separators, units, a second number) makes
// the text not a number. Out-of-range values are not numbers either.
class NumberParse {
 public:
  static std::optional<double> Double(std::string_view text);
  static std::optional<float> Float(std::string_view text);
  static std::optional<std::int32_t> Int32(std::string_view text);
  static std::optional<std::int64_t> Int64(std::string_view text);
};

}  // namespace engine
