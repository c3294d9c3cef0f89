#pragma once

#include <string>

namespace AppRating {

// The store-page call of the app's native device-info bridge.
class RateAndroidApp {
 public:
  static constexpr const char* BRIDGE_CLASS = "DeviceInfoBridge";
  static constexpr const char* STORE_METHOD = "goToGooglePlayStore";

  // No result is read and no failure is reported.
  static void RateApp();
};

}  // namespace AppRating
