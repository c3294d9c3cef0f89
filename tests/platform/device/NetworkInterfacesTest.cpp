/*
 * Checks that the hardware address reported for this installation is made up once per data folder,
 * stored there and read back later. Switching the folder root stands in for another installation.
 */
#include <gtest/gtest.h>

#include "engine/resource/DataFolder.h"
#include "platform/device/NetworkInterfaces.h"
#include "support/TempDir.h"

namespace {

// Skips devices without an address and gives an empty string when none has one, which the length
// checks then catch.
std::string FirstAddress() {
  for (const auto& device : platform::NetworkInterfaces::List()) {
    if (!device.hardwareAddress.empty()) return device.hardwareAddress;
  }
  return {};
}

TEST(NetworkInterfaces, InstallationAddressIsRandomStableAndKeptInTheDataFolder) {
  testing_support::TempDir first;
  engine::DataFolder::SetRoot(first.Path());
  const std::string address = FirstAddress();
  EXPECT_EQ(address.size(), 32u);
  EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(FirstAddress(), address);

  testing_support::TempDir other;
  engine::DataFolder::SetRoot(other.Path());
  EXPECT_NE(FirstAddress(), address);

  // Going back to the first folder must bring its address back, which rules out a value merely
  // cached in memory.
  engine::DataFolder::SetRoot(first.Path());
  EXPECT_EQ(FirstAddress(), address);
}

TEST(NetworkInterfaces, AnUnusableStoredAddressIsReplaced) {
  testing_support::TempDir folder;
  engine::DataFolder::SetRoot(folder.Path());
  engine::DataFolder::WriteAtomic("network_address", "not an address");

  const std::string address = FirstAddress();

  EXPECT_EQ(address.size(), 32u);
  EXPECT_EQ(engine::DataFolder::Read("network_address"), address);
}

}  // namespace
