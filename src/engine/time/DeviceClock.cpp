/*
 * Supplies the replaceable process-wide clock and converts between milliseconds since 1970 and
 * calendar fields. The conversions are pure arithmetic without a zone; local time comes from
 * adding the clock's offset beforehand. Divisions that may see negative values go through
 * FloorDiv, so times before 1970 work too.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
// Created on first use, so it is ready even during static initialization. Installing another clock
// releases this hold on the old one, so a reference from Current must not be kept across that.
std::shared_ptr<DeviceClock>& Slot() {
  static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemDeviceClock>();
  return clock;
}

// Rounds towards minus infinity where C++ truncates: -1 by 86400000 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
}  // namespace

CivilTime DeviceClock::ToCivil(std::int64_t millis) {
  const std::int64_t days = FloorDiv(millis, 86400000);
  // Never negative thanks to the floor: -1 ms is day -1 with 86399999 ms left, 23:59:59.999 on
  // 1969-12-31.
  std::int64_t rest = millis - days * 86400000;
  CivilTime t;
  t.hour = static_cast<int>(rest / 3600000);
  rest %= 3600000;
  t.minute = static_cast<int>(rest / 60000);
  rest %= 60000;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March, so 10 and 11 wrap to January and February, and the next line gives them back
  // their calendar year.
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
  // Day 0 was a Thursday, hence the 4; the rest is a modulo that stays in 0..6 for negative days.
  t.dayOfWeek = static_cast<int>(FloorDiv(days + 4, 7) * -7 + days + 4);
  return t;
}

// The dayOfWeek field is not read.
std::int64_t DeviceClock::FromCivil(const CivilTime& c) {
  const std::int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
  return days * 86400000 + c.hour * 3600000LL + c.minute * 60000LL + c.second * 1000LL + c.millisecond;
}

DeviceClock& DeviceClock::Current() { return *Slot(); }
void DeviceClock::Install(std::shared_ptr<DeviceClock> clock) { Slot() = std::move(clock); }
void DeviceClock::ResetToSystem() { Slot() = std::make_shared<SystemDeviceClock>(); }

void FakeDeviceClock::AdvanceSeconds(double seconds) {
  const double millis = seconds * 1000.0 + fractionMillis_;
  const double whole = std::floor(millis + 0.5);  // the nearest millisecond of the exact time
  now_ += static_cast<std::int64_t>(whole);
  // At 60 frames a second the steps come out as 17, 16 and 17 ms, exactly 50 in sum.
  fractionMillis_ = millis - whole;
}

std::int64_t SystemDeviceClock::UtcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemDeviceClock::ZoneOffsetSecondsAt(std::int64_t utcMillis) const {
  // Floored so that an instant before 1970 falls in its own second; asking for that instant gives
  // the offset then in force, daylight saving included.
  const std::time_t t = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

}  // namespace engine
