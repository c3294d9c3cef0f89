#pragma once

#include <string>
#include <vector>

namespace platform {

// The Vungle SDK's app-state calls on the desktop: "onPause" and "onResume",
// remembered in order. Main thread only.
class VungleAgent {
 public:
  static void OnPause();
  static void OnResume();
  static const std::vector<std::string>& Calls();
  static void Reset();
};

}  // namespace platform
