#pragma once

#include <string>

namespace platform {

// The install-attribution SDK as the game reaches it. The desktop has no
// attribution service, so the SDK keeps to what works without one: its own
// id of this installation.
class AttributionSdk {
 public:
  // The SDK's id of this installation: made on first ask ("<UTC ms>-<16
  // hex digits>") and kept in the data folder, so it is the same on every
  // launch until the game's data is deleted. A data folder that cannot be
  // written still gets an id, kept for the process.
  static std::string DeviceId();
};

}  // namespace platform
