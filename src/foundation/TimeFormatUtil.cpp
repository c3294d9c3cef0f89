/*
 * Builds the count-down texts. The full form is handed to TimeUtils, while the two shorter ones
 * split the duration with DurationParts and pad its fields, so all three round alike and throw
 * alike for a duration out of range.
 */
#include "foundation/TimeFormatUtil.h"

#include "engine/text/NumberFormat.h"
#include "foundation/DurationParts.h"
#include "foundation/TimeUtils.h"

using engine::NumberFormat;
using foundation::DurationParts;

std::string TimeFormatUtil::GetHour2SecondStr(double durationSeconds) {
  return Varkel::TimeUtils::GetTimeHour(durationSeconds);
}

std::string TimeFormatUtil::GetHour2MinutesStr(double durationSeconds) {
  const DurationParts parts = DurationParts::Of(durationSeconds);
  return NumberFormat::Padded(parts.totalHours, 2) + ":" + NumberFormat::Padded(parts.minutes, 2);
}

std::string TimeFormatUtil::GetMinutes2SecondStr(double durationSeconds) {
  const DurationParts parts = DurationParts::Of(durationSeconds);
  return NumberFormat::Padded(parts.minutes, 2) + ":" + NumberFormat::Padded(parts.seconds, 2);
}
