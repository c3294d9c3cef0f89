/*
 * Checks that a locale name yields its territory as a country code, and that the device facts take
 * their desktop values.
 */
#include "platform/device/DeviceInfoBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DeviceInfoBridgeTest, TheCountryIsTheLocalesTerritory) {
  struct Case {
    const char* locale;
    const char* territory;
  };
  // The code comes out in capitals and stops at a dot or at sign; a middle script part, as in
  // zh_Hans_CN, gives nothing.
  for (const Case c : {Case{"de_AT.UTF-8", "AT"}, Case{"en_us", "US"}, Case{"pt_BR@euro", "BR"}, Case{"C", ""},
                       Case{"POSIX", ""}, Case{"zh_Hans_CN", ""}, Case{"", ""}}) {
    EXPECT_EQ(platform::DeviceInfoBridge::TerritoryOf(c.locale), c.territory) << c.locale;
  }
}

TEST(DeviceInfoBridgeTest, TheFactsHaveTheirDesktopForms) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  const platform::DeviceInfoBridge bridge;
  // C.UTF-8 names no territory, so the country falls back to US.
  EXPECT_EQ(bridge.CountryCode(), "US");
  EXPECT_EQ(bridge.OSTypeVersion().rfind("Linux ", 0), 0u);
  EXPECT_FALSE(bridge.DeviceModel().empty());
  EXPECT_EQ(bridge.Carrier(), "");
  EXPECT_EQ(bridge.DeviceSavedUserName(), "");
  ::setenv("LC_ALL", "fr_CA.UTF-8", 1);
  EXPECT_EQ(bridge.CountryCode(), "CA");
}

}  // namespace
