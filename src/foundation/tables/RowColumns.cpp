/*
 * Turns cell texts into numbers for the column readers: ConvertUtil parses, Within rejects what
 * the column does not allow, and ReadNamed adds the header to whatever was thrown. Problems travel
 * as exceptions, so a rejected cell leaves its field unwritten.
 */
#include "foundation/tables/RowColumns.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/ConvertUtil.h"

namespace rowcells {

namespace {

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

template <typename Number>
Number Within(Number value, CellBounds bounds) {
  const auto real = static_cast<double>(value);
  // Must precede the range test: NaN compares false with both bounds and would pass it.
  if (!std::isfinite(real)) throw std::out_of_range("not a finite number");
  if (real < bounds.low || real > bounds.high) {
    throw std::out_of_range(NumberText(real) + " is outside " + NumberText(bounds.low) + " to " +
                            NumberText(bounds.high));
  }
  return value;
}

}  // namespace

std::int32_t ToInt(const std::string& cell, CellBounds bounds) { return Within(ConvertUtil::Str2Int(cell), bounds); }

std::int64_t ToLong(const std::string& cell, CellBounds bounds) { return Within(ConvertUtil::Str2Long(cell), bounds); }

double ToDouble(const std::string& cell, CellBounds bounds) { return Within(ConvertUtil::Str2Double(cell), bounds); }

float ToFloat(const std::string& cell, CellBounds bounds) {
  const double value = Within(ConvertUtil::Str2Double(cell), bounds);
  // Default bounds admit any finite double, so 1e300 gets this far; it is refused before the
  // narrowing cast, which cannot represent it.
  if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    throw std::out_of_range(NumberText(value) + " is beyond the range of the column");
  }
  return static_cast<float>(value);
}

void ReadNamed(const std::string& header, const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception& error) {
    throw ColumnError(header, error.what());
  }
}

}  // namespace rowcells
