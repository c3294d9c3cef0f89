#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One network interface of the device as the system lists it.
struct NetworkInterface {
  std::string name;
  // The interface's hardware address as text; empty for interfaces without one.
  std::string hardwareAddress;
};

// The device's network interfaces, in the order the system lists them. The
// desktop stand-in never reveals a real hardware address: it shows a single
// interface whose address is a random 128-bit text, made once per
// installation and kept in the data folder, so it is stable across runs but
// bound to nothing outside this installation.
class NetworkInterfaces {
 public:
  static std::vector<NetworkInterface> List();

  // Tests script the list the device shows; nullopt restores the stand-in.
  static void OverrideForTests(std::optional<std::vector<NetworkInterface>> interfaces);
};

}  // namespace platform
