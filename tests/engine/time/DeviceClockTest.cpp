/*
 * Checks the conversion between epoch milliseconds and calendar fields in both directions, and
 * that an installed fake clock is what Current() reads.
 */
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"

namespace {

TEST(DeviceClock, CivilConversionRoundTrips) {
  struct Case {
    std::int64_t millis;
    engine::CivilTime civil;
  };
  // The last field is the weekday counted from Sunday as 0, so the epoch's Thursday is 4. Negative
  // times round down: -1000 is 23:59:59 of the day before, not a negative second.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0, 2}},
      {1798761599999, {2026, 12, 31, 23, 59, 59, 999, 4}},
      {-1000, {1969, 12, 31, 23, 59, 59, 0, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::DeviceClock::ToCivil(c.millis), c.civil) << c.millis;
    EXPECT_EQ(engine::DeviceClock::FromCivil(c.civil), c.millis) << c.millis;
  }
}

TEST(DeviceClock, AnInstalledFakeClockDrivesLocalTime) {
  auto fake = std::make_shared<engine::FakeDeviceClock>(0, 3600);
  engine::DeviceClock::Install(fake);
  EXPECT_EQ(engine::DeviceClock::Current().LocalNow().hour, 1);
  fake->AdvanceSeconds(86400);
  EXPECT_EQ(engine::DeviceClock::Current().UtcNow().day, 2);
  EXPECT_EQ(engine::DeviceClock::Current().ZoneOffsetSeconds(), 3600);
  // The installed clock is shared state and would otherwise stay in place for later tests.
  engine::DeviceClock::ResetToSystem();
  EXPECT_GT(engine::DeviceClock::Current().UtcMillis(), 1700000000000);
}

}  // namespace
