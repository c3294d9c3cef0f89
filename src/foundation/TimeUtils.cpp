/*
 * Reads the device clock, compares times by UTC day and turns seconds into civil times or texts.
 * The day methods rest on DayCount, which numbers the days by integer division, so no calendar or
 * time zone is involved.
 */
#include "foundation/TimeUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/NumberFormat.h"
#include "foundation/DurationParts.h"

namespace Varkel {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Whole days since the epoch, the fraction dropped toward zero.
std::int64_t DayCount(std::int64_t seconds) { return seconds / kSecondsPerDay; }

}  // namespace

const engine::CivilTime TimeUtils::Epoch{};

std::int64_t TimeUtils::GetCurrentUTSeconds() { return engine::DeviceClock::Current().UtcMillis() / 1000; }

std::int64_t TimeUtils::GetCurrentUTCMilliSeconds() { return engine::DeviceClock::Current().UtcMillis(); }

std::int64_t TimeUtils::GetTomorrowBeginUTCSconds() {
  // At 90000 s the day count is 1, so the result is 2 * 86400 = 172800.
  return (DayCount(GetCurrentUTSeconds()) + 1) * kSecondsPerDay;
}

bool TimeUtils::isSameDay(std::int64_t firstSeconds, std::int64_t secondSeconds) {
  return DayCount(firstSeconds) == DayCount(secondSeconds);
}

bool TimeUtils::IsNextDay(std::int64_t lastSeconds, std::int64_t currentSeconds) {
  // Without the order test, a current time on an earlier day would pass as a next day.
  return lastSeconds < currentSeconds && DayCount(lastSeconds) != DayCount(currentSeconds);
}

engine::CivilTime TimeUtils::FromEpochSeconds(double seconds) {
  const double millis = std::round(seconds * 1000.0);
  // Bounds both directions, as seconds before the epoch are allowed, and the negated form catches
  // NaN as well. The cast below is only defined for values that fit in 64 bits.
  if (!(std::abs(millis) < 9.2e18)) {
    throw std::overflow_error(std::to_string(seconds) + " s from the epoch is out of range");
  }
  return engine::DeviceClock::ToCivil(engine::DeviceClock::FromCivil(Epoch) + static_cast<std::int64_t>(millis));
}

std::string TimeUtils::GetTimeHour(double durationSeconds) {
  const foundation::DurationParts parts = foundation::DurationParts::Of(durationSeconds);
  return engine::NumberFormat::Padded(parts.totalHours, 2) + ":" + engine::NumberFormat::Padded(parts.minutes, 2) +
         ":" + engine::NumberFormat::Padded(parts.seconds, 2);
}

}  // namespace Varkel
