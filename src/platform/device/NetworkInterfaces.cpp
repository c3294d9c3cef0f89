/*
 * Lists either a scripted set of interfaces or two fixed names, "lo" without an address and
 * "install0" with this installation's stored random one. The script is checked first, so while one
 * is set the data folder is neither read nor written.
 */
#include "platform/device/NetworkInterfaces.h"

#include <random>

#include "engine/resource/DataFolder.h"

namespace platform {
namespace {

constexpr const char* kAddressFile = "network_address";
constexpr std::size_t kAddressHexDigits = 32;

std::optional<std::vector<NetworkInterface>>& Override() {
  static std::optional<std::vector<NetworkInterface>> scripted;
  return scripted;
}

// Only uppercase hex passes, matching what MakeAddress writes; a stored text with lowercase
// letters or another length is replaced by a new address.
bool IsAddressText(const std::string& text) {
  if (text.size() != kAddressHexDigits) return false;
  for (char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

std::string MakeAddress() {
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 15);
  const char* digits = "0123456789ABCDEF";
  std::string address;
  for (std::size_t i = 0; i < kAddressHexDigits; ++i) address += digits[digit(entropy)];
  return address;
}

std::string InstallationAddress() {
  if (auto stored = engine::DataFolder::Read(kAddressFile); stored && IsAddressText(*stored)) return *stored;
  std::string address = MakeAddress();
  engine::DataFolder::WriteAtomic(kAddressFile, address);
  return address;
}

}  // namespace

std::vector<NetworkInterface> NetworkInterfaces::List() {
  // Tests whether a script is set, not whether it has entries, so an empty scripted list is
  // returned as it is.
  if (Override()) return *Override();
  return {NetworkInterface{"lo", ""}, NetworkInterface{"install0", InstallationAddress()}};
}

void NetworkInterfaces::OverrideForTests(std::optional<std::vector<NetworkInterface>> interfaces) {
  Override() = std::move(interfaces);
}

}  // namespace platform
