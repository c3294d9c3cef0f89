#pragma once

#include <string>

namespace QoEventSystem {

// Where the analytics service lives and the key of its uploads: the
// [analytics] section of "Config/app_config". A run pointed at a local peer
// sends to the peer for the whole process.
class QoEventSettings {
 public:
  static const std::string& FormalHost();
  static const std::string& DevHost();
  // The host in force now (development while QoDebugMode says so).
  static const std::string& Host();
  // The 16-character payload key. Never log it.
  static const std::string& PayloadKey();
  static void UseLocalPeer(const std::string& baseAddress);
};

}  // namespace QoEventSystem
