/*
 * Checks clock reads, UTC day arithmetic, epoch conversion and duration texts. The clock tests run
 * on a fake device clock that the fixture installs, and move it to the moments of interest. The
 * others pass their times in directly and need no clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/DeviceClock.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/TimeUtils.h"

using Varkel::TimeUtils;

namespace {

constexpr std::int64_t kDay = 86400;
// 2026-01-01 00:00:00 UTC.
constexpr std::int64_t kNewYear = 1767225600;

class DeviceTime : public testing::Test {
 protected:
  void SetUp() override { engine::DeviceClock::Install(clock); }
  // The installed clock is shared state; left in place, it would feed its fixed time to later
  // tests.
  void TearDown() override { engine::DeviceClock::ResetToSystem(); }

  // A device in a zone two hours ahead of UTC, so local and UTC days differ.
  std::shared_ptr<engine::FakeDeviceClock> clock =
      std::make_shared<engine::FakeDeviceClock>(kNewYear * 1000 + 1234, 2 * 3600);
};

TEST_F(DeviceTime, CurrentTimesAreUtc) {
  // The clock stands 1234 ms into the year: whole seconds drop the 234 ms, and the two-hour zone
  // offset does not enter.
  EXPECT_EQ(TimeUtils::GetCurrentUTSeconds(), kNewYear + 1);
  EXPECT_EQ(TimeUtils::GetCurrentUTCMilliSeconds(), kNewYear * 1000 + 1234);
}

TEST_F(DeviceTime, TomorrowBeginsAtTheNextUtcMidnight) {
  EXPECT_EQ(TimeUtils::GetTomorrowBeginUTCSconds(), kNewYear + kDay);
  clock->SetUtcMillis(kNewYear * 1000);  // exactly midnight
  // Midnight belongs to the day it starts, so the answer is the following midnight and not this
  // moment.
  EXPECT_EQ(TimeUtils::GetTomorrowBeginUTCSconds(), kNewYear + kDay);
  clock->SetUtcMillis((kNewYear + kDay) * 1000 - 1);
  EXPECT_EQ(TimeUtils::GetTomorrowBeginUTCSconds(), kNewYear + kDay);
  // 22:30 UTC is already the next day in the device's zone, not in UTC.
  clock->SetUtcMillis((kNewYear + 22 * 3600 + 1800) * 1000);
  EXPECT_EQ(TimeUtils::GetTomorrowBeginUTCSconds(), kNewYear + kDay);
}

// What counts is the UTC day number, not the time passed: one second across midnight is already a
// next day. IsNextDay accepts a later day at any of the tested distances, so a gap of two days
// passes too.
TEST(TimeUtils, DayTestsCountUtcDays) {
  struct Case {
    std::int64_t last;
    std::int64_t current;
    bool sameDay;
    bool nextDay;
  };
  const Case cases[] = {
      {kNewYear, kNewYear, true, false},
      {kNewYear, kNewYear + kDay - 1, true, false},
      {kNewYear - 1, kNewYear, false, true},
      {kNewYear, kNewYear + 2 * kDay, false, true},
      {kNewYear + kDay, kNewYear, false, false},  // a later last time never counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " -> " << c.current);
    EXPECT_EQ(TimeUtils::isSameDay(c.last, c.current), c.sameDay);
    EXPECT_EQ(TimeUtils::IsNextDay(c.last, c.current), c.nextDay);
  }
}

TEST(TimeUtils, FromEpochSecondsRoundsToTheMillisecond) {
  EXPECT_EQ(TimeUtils::FromEpochSeconds(0.0), TimeUtils::Epoch);
  // The fraction is 0.4 ms and rounds down to zero, while the 1.5 ms tested below rounds up to 2.
  const engine::CivilTime t = TimeUtils::FromEpochSeconds(static_cast<double>(kNewYear) + 61.0004);
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.minute, 1);
  EXPECT_EQ(t.second, 1);
  EXPECT_EQ(t.millisecond, 0);
  EXPECT_EQ(TimeUtils::FromEpochSeconds(0.0015).millisecond, 2);
}

// Seconds are rounded to the millisecond and then cut to whole seconds: 59.9996 becomes 60.000 and
// shows a full minute, 59.9994 becomes 59.999 and stays at 59. Negative input shows as zero, and
// hours run on past 24.
TEST(TimeFormatUtil, DurationTextsUseTwoDigitFields) {
  struct Case {
    double seconds;
    const char* hoursToSeconds;
    const char* hoursToMinutes;
    // Minutes within the hour: 3725 seconds give 02:05, with the full hour left out.
    const char* minutesToSeconds;
  };
  const Case cases[] = {
      {3725, "01:02:05", "01:02", "02:05"},
      {100 * 3600, "100:00:00", "100:00", "00:00"},
      {-5, "00:00:00", "00:00", "00:00"},
      {59.9996, "00:01:00", "00:01", "01:00"},
      {59.9994, "00:00:59", "00:00", "00:59"},
      {0, "00:00:00", "00:00", "00:00"},
      {2 * kDay + 59, "48:00:59", "48:00", "00:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeFormatUtil::GetHour2SecondStr(c.seconds), c.hoursToSeconds);
    EXPECT_EQ(TimeUtils::GetTimeHour(c.seconds), c.hoursToSeconds);
    EXPECT_EQ(TimeFormatUtil::GetHour2MinutesStr(c.seconds), c.hoursToMinutes);
    EXPECT_EQ(TimeFormatUtil::GetMinutes2SecondStr(c.seconds), c.minutesToSeconds);
  }
}

}  // namespace
