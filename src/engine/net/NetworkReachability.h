#pragma once

#include <optional>

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

// Whether the device can reach the network, and how. On the desktop it is
// "local network" while an interface other than loopback is up with an
// address, else "none"; tests set it.
class NetworkReachability {
 public:
  static Reachability Current();
  static void SetOverride(std::optional<Reachability> reachability);
};

}  // namespace engine
