/*
 * Gathers device facts from the environment, the kernel, the firmware and the engine at each call,
 * and keeps nothing in between. Country, model and system version have fixed fallbacks, so a fact
 * that cannot be read gives a plain text instead of an error.
 */
#include "platform/device/DeviceInfoBridge.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/host/Application.h"
#include "engine/time/DeviceClock.h"

namespace platform {

std::string DeviceInfoBridge::TerritoryOf(const std::string& locale) {
  // Cuts off encoding and modifier: "C.UTF-8" becomes "C", which has no separator and so no
  // territory.
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t separator = name.find_first_of("_-");
  if (separator == std::string::npos) return "";
  std::string territory = name.substr(separator + 1);
  // Only two letters count, so the numeric region of "es_419" gives "".
  if (territory.size() != 2 || !std::isalpha(static_cast<unsigned char>(territory[0])) ||
      !std::isalpha(static_cast<unsigned char>(territory[1]))) {
    return "";
  }
  for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return territory;
}

std::string DeviceInfoBridge::CountryCode() const {
  // The first variable that is set and not empty decides. With LC_ALL=C the answer is "US", even
  // if LANG is "de_AT.UTF-8".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string territory = TerritoryOf(value);
    return territory.empty() ? "US" : territory;
  }
  return "US";
}

std::int32_t DeviceInfoBridge::TimeZone() const {
  // An offset of 19800 seconds (+5:30) gives 5, and -12600 (-3:30) gives -3.
  return static_cast<std::int32_t>(engine::DeviceClock::Current().ZoneOffsetSeconds() / 3600);
}

std::string DeviceInfoBridge::DeviceId() const { return engine::Application::DeviceId(); }

std::string DeviceInfoBridge::DeviceModel() const {
  std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  if (file && std::getline(file, name)) {
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (!name.empty()) return name;
  }
  return "Desktop";
}

std::string DeviceInfoBridge::OSTypeVersion() const {
  utsname system{};
  if (::uname(&system) != 0) return "Linux";
  return std::string("Linux ") + system.release;
}

}  // namespace platform
