#pragma once

#include <string>

// The count-down texts of the labels: two-digit fields, a negative duration
// shown as zero, the duration rounded to the millisecond first.
class TimeFormatUtil {
 public:
  // "HH:MM:SS" with total hours: 3725 s -> "01:02:05", 100 h -> "100:00:00".
  static std::string GetHour2SecondStr(double durationSeconds);
  // "HH:MM" with total hours, seconds dropped: 3725 s -> "01:02".
  static std::string GetHour2MinutesStr(double durationSeconds);
  // "MM:SS" within the hour, whole hours dropped: 3725 s -> "02:05".
  static std::string GetMinutes2SecondStr(double durationSeconds);
};
