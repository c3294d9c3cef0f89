#pragma once

#include <cstdint>

namespace foundation {

// A duration in seconds split into the fields the count-down texts show. A
// negative duration counts as 0; the duration is rounded to the nearest
// millisecond first (halves away from zero), then each field drops its
// fraction. std::overflow_error for a duration that is not a number or does
// not fit in 64-bit milliseconds.
struct DurationParts {
  std::int64_t totalHours = 0;  // whole days x 24 + hours
  int minutes = 0;              // within the hour
  int seconds = 0;              // within the minute

  static DurationParts Of(double durationSeconds);
};

}  // namespace foundation
