#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DeviceClock.h"

namespace Varkel {

// Epoch conversions, UTC day tests and duration texts. The device's time comes
// from engine::DeviceClock; times in seconds are UTC seconds since the epoch.
// Every day boundary is a UTC midnight.
class TimeUtils {
 public:
  // 1970-01-01 00:00:00.000.
  static const engine::CivilTime Epoch;

  // Whole seconds of the device's UTC clock.
  static std::int64_t GetCurrentUTSeconds();
  // Milliseconds of the device's UTC clock.
  static std::int64_t GetCurrentUTCMilliSeconds();
  // The UTC seconds of the next UTC midnight (at a midnight, the one after).
  static std::int64_t GetTomorrowBeginUTCSconds();
  // Both times fall on the same UTC day.
  static bool isSameDay(std::int64_t firstSeconds, std::int64_t secondSeconds);
  // `lastSeconds` is earlier and on another day (any later day, not only the
  // next one).
  static bool IsNextDay(std::int64_t lastSeconds, std::int64_t currentSeconds);
  // The epoch plus that many seconds, rounded to the millisecond.
  static engine::CivilTime FromEpochSeconds(double seconds);
  // "HH:MM:SS" with total hours (three or more digits when needed); a
  // negative duration shows as 00:00:00.
  static std::string GetTimeHour(double durationSeconds);
};

}  // namespace Varkel
