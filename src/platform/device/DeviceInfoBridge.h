#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The app's native device-facts bridge as the desktop serves it. The game
// plays the phone build, so this answers what the phone's bridge class
// answers, from the desktop's own facts.
class DeviceInfoBridge {
 public:
  static constexpr const char* kClassName = "com.varkel.DeviceInfoBridge";

  // The territory of the system locale ("de_AT.UTF-8" -> "AT"); "US" when the
  // locale names none.
  std::string CountryCode() const;
  // Whole hours of the current offset from UTC, truncated toward zero.
  std::int32_t TimeZone() const;
  // The engine's per-install id.
  std::string DeviceId() const;
  // The machine's product name where the system shows it, else "Desktop".
  std::string DeviceModel() const;
  // "Linux " and the kernel release.
  std::string OSTypeVersion() const;
  std::string Carrier() const { return ""; }
  std::string DeviceSavedUserName() const { return ""; }

  // The territory of a POSIX locale name, or "" when it has none.
  static std::string TerritoryOf(const std::string& locale);
};

}  // namespace platform
