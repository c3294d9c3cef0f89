#pragma once

#include <string>
#include <vector>

namespace platform {

// The Vungle SDK's Android side on the desktop: the app-state calls
// "onPause" and "onResume" (remembered in order), "isVideoAvailable" for a
// placement and "playAd" with its options as JSON. Main thread only.
class VungleAgent {
 public:
  static void OnPause();
  static void OnResume();
  static bool IsVideoAvailable(const std::string& placementId);
  static void PlayAd(const std::string& optionsJson, const std::string& placementId);
  // The calls told, "onPause", "onResume" and "playAd {options} id", in order.
  static const std::vector<std::string>& Calls();
  static void Reset();
};

}  // namespace platform
