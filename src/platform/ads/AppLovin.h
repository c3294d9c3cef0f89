#pragma once

#include <string>

namespace platform {

// The simulated AppLovin SDK, in its own words: an SDK key, consent and
// test switches as texts, rewarded ads and interstitials by zone id, and
// every event sent as a text ("LOADEDREWARDED", "HIDDENINTER", ...) to the
// object named as listener, through its AppLovinEventReceiver, on the
// SDK's thread. The texts name no zone. Calls are made on the main thread.
class AppLovin {
 public:
  static constexpr const char* kNetwork = "applovin";

  static void SetVerboseLoggingOn(const std::string& on);
  static void SetHasUserConsent(const std::string& consent);
  static void SetSdkKey(const std::string& sdkKey);
  static void InitializeSdk();
  static void SetUnityAdListener(const std::string& objectName);
  static void SetTestAdsEnabled(const std::string& enabled);

  static void LoadRewardedInterstitial(const std::string& zoneId);
  static bool IsIncentInterstitialReady(const std::string& zoneId);
  static void ShowRewardedInterstitial(const std::string& zoneId);
  static void PreloadInterstitial(const std::string& zoneId);
  static bool HasPreloadedInterstitial(const std::string& zoneId);
  static void ShowInterstitial(const std::string& zoneId);
};

}  // namespace platform
