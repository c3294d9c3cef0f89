#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A calendar date and time of day.
struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// The device's wall clock and time zone. The game reads the device's time
// only through this, so tests can install a FakeDeviceClock and jump it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual std::int64_t UtcMillis() const = 0;
  // Offset of local time from UTC, in seconds, at the given UTC instant.
  virtual std::int64_t ZoneOffsetSecondsAt(std::int64_t utcMillis) const = 0;

  std::int64_t ZoneOffsetSeconds() const { return ZoneOffsetSecondsAt(UtcMillis()); }
  std::int64_t LocalMillis() const { return UtcMillis() + ZoneOffsetSeconds() * 1000; }
  CivilTime UtcNow() const { return ToCivil(UtcMillis()); }
  CivilTime LocalNow() const { return ToCivil(LocalMillis()); }

  // Milliseconds since 1970 (no zone applied) to a calendar time, and back.
  static CivilTime ToCivil(std::int64_t millis);
  static std::int64_t FromCivil(const CivilTime& civil);

  // The clock in use; the system clock unless one was installed.
  static DeviceClock& Current();
  // Installs a clock for the rest of the process (tests, scripted runs).
  static void Install(std::shared_ptr<DeviceClock> clock);
  static void ResetToSystem();
};

// The machine's clock and its time zone (TZ / the system zone).
class SystemDeviceClock final : public DeviceClock {
 public:
  std::int64_t UtcMillis() const override;
  std::int64_t ZoneOffsetSecondsAt(std::int64_t utcMillis) const override;
};

// A clock under the test's control: a fixed zone offset and a settable now.
class FakeDeviceClock final : public DeviceClock {
 public:
  explicit FakeDeviceClock(std::int64_t utcMillis = 1767225600000 /* 2026-01-01 */, std::int64_t zoneOffsetSeconds = 0)
      : now_(utcMillis), zone_(zoneOffsetSeconds) {}

  std::int64_t UtcMillis() const override { return now_; }
  std::int64_t ZoneOffsetSecondsAt(std::int64_t) const override { return zone_; }

  void SetUtcMillis(std::int64_t utcMillis) {
    now_ = utcMillis;
    fractionMillis_ = 0.0;
  }
  // Keeps the part of a millisecond each step leaves over, so many small
  // steps (a frame each) add up to their exact sum; the clock reads the
  // nearest millisecond of it.
  void AdvanceSeconds(double seconds);
  void SetZoneOffsetSeconds(std::int64_t seconds) { zone_ = seconds; }

 private:
  std::int64_t now_;
  std::int64_t zone_;
  double fractionMillis_ = 0.0;  // exact time minus now_, in [-0.5, 0.5)
};

}  // namespace engine
