#pragma once

#include <string>
#include <vector>

namespace platform {

// The simulated IronSource SDK in demand-only mode, in its own words: one
// ad per instance id. Rewarded videos load by themselves (every instance
// the SDK knows, at initialisation and again after each show);
// interstitials load when asked. Events go to the receiver found under
// "IronSourceEvents", on the SDK's thread. Calls are made on the main thread.
class IronSource {
 public:
  static constexpr const char* kNetwork = "ironsource";
  static constexpr const char* REWARDED_VIDEO = "REWARDED_VIDEO";
  static constexpr const char* INTERSTITIAL = "INTERSTITIAL";

  static void setConsent(bool consent);
  static void initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits);
  static void validateIntegration();
  // The app's state goes to the SDK's agent.
  static void onApplicationPause(bool paused);

  static bool isISDemandOnlyRewardedVideoAvailable(const std::string& instanceId);
  static void showISDemandOnlyRewardedVideo(const std::string& instanceId);
  static void loadISDemandOnlyInterstitial(const std::string& instanceId);
  static bool isISDemandOnlyInterstitialReady(const std::string& instanceId);
  static void showISDemandOnlyInterstitial(const std::string& instanceId);
};

}  // namespace platform
