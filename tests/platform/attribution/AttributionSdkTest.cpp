/*
 * Covers the device id the SDK keeps in the data folder. Pointing the folder's root at different
 * temporary directories stands for different installations, and returning to the first root must
 * bring back the first id.
 */
#include "platform/attribution/AttributionSdk.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/resource/DataFolder.h"
#include "support/TempDir.h"

namespace {

using platform::AttributionSdk;

TEST(AttributionSdkTest, TheDeviceIdIsMadeOnceAndKeptAcrossLaunches) {
  testing_support::TempDir install;
  testing_support::TempDir otherInstall;
  engine::DataFolder::SetRoot(install.Path());
  const std::string id = AttributionSdk::DeviceId();
  // The whole string has to match: digits, a hyphen, then exactly 16 lowercase hexadecimal digits.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]+-[0-9a-f]{16}"))) << id;
  EXPECT_EQ(AttributionSdk::DeviceId(), id);

  engine::DataFolder::SetRoot(otherInstall.Path());
  EXPECT_NE(AttributionSdk::DeviceId(), id) << "another installation has its own id";

  // Back in the first installation, the id comes from its data folder.
  engine::DataFolder::SetRoot(install.Path());
  EXPECT_EQ(AttributionSdk::DeviceId(), id);
}

TEST(AttributionSdkTest, AnUnreadableStoredIdIsReplacedForGood) {
  testing_support::TempDir install;
  engine::DataFolder::SetRoot(install.Path());
  ASSERT_TRUE(engine::DataFolder::WriteAtomic("attribution_device_id", "garbage\n"));
  const std::string id = AttributionSdk::DeviceId();
  EXPECT_NE(id, "garbage\n");
  // The file must now hold the new id exactly, so later launches read the replacement.
  EXPECT_EQ(engine::DataFolder::Read("attribution_device_id"), id);
}

}  // namespace
