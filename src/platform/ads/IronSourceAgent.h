#pragma once

#include <vector>

namespace platform {

// The IronSource SDK's agent on the desktop: it is told the app's pause state
// and remembers every one it was told, in order. Main thread only.
class IronSourceAgent {
 public:
  static void OnApplicationPause(bool paused);
  static const std::vector<bool>& PauseStates();
  static void Reset();
};

}  // namespace platform
