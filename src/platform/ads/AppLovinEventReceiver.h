#pragma once

#include <string>

namespace platform {

// What the object named as the AppLovin SDK's listener implements: the SDK
// sends it every event as a text, on the SDK's thread.
class AppLovinEventReceiver {
 public:
  virtual ~AppLovinEventReceiver() = default;
  virtual void onAppLovinEventReceived(const std::string& ev) = 0;
};

}  // namespace platform
