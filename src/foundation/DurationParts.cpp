/*
 * Splits seconds into hours, minutes and seconds by rounding once to whole milliseconds and then
 * using integer division: 59.9996 s becomes 60000 ms, so 1 minute and 0 seconds.
 */
#include "foundation/DurationParts.h"

#include <cmath>
#include <stdexcept>

namespace foundation {

DurationParts DurationParts::Of(double durationSeconds) {
  if (durationSeconds < 0.0) durationSeconds = 0.0;
  const double millis = std::floor(durationSeconds * 1000.0 + 0.5);
  // The comparison is negated so that NaN, which fails every comparison, throws here instead of
  // reaching the cast.
  if (!(millis < 9.2e18)) {
    throw std::overflow_error("A duration of " + std::to_string(durationSeconds) + " s is out of range");
  }
  const auto total = static_cast<std::int64_t>(millis);
  DurationParts parts;
  parts.totalHours = total / 3600000;
  parts.minutes = static_cast<int>(total / 60000 % 60);
  parts.seconds = static_cast<int>(total / 1000 % 60);
  return parts;
}

}  // namespace foundation
