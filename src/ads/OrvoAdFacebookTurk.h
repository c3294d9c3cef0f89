#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"
#include "platform/ads/AudienceNetwork.h"

// The adapter of Facebook Audience Network, registered as "fb_an": one ad
// object per placement id, from its load until its failure, its close or
// the end of its screen. In builds with developer tools every id handed to
// the SDK carries the network's test prefix and every report carries the
// id without it. The SDK calls back on the main thread, through the
// coordinator's object the ads are registered with.
class OrvoAdFacebookTurk : public OrvoAdTurk {
 public:
  static constexpr const char* mVideoTestPlacementPrefix = "VID_HD_9_16_39S_APP_INSTALL#";
  static constexpr const char* mInterstitialTestPlacementPrefix = "IMG_16_9_APP_INSTALL#";

  std::string Platform() const override { return "fb_an"; }
  void InitVideo(const OrvoVideoInitializationSDK& videoConfig, const std::vector<std::string>& videoPlacementIds) override;
  void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                        const std::vector<std::string>& interstitialPlacementIds) override;
  bool CanExplicitLoadVideo(const std::string& placement) override;
  void LoadVideo(const std::string& placement) override;
  bool CanPlayVideo(const std::string& placement) override;
  void PlayVideo(const std::string& placement) override;
  bool CanExplicitLoadInterstitial(const std::string& placement) override;
  void LoadInterstitial(const std::string& placement) override;
  bool CanShowInterstitial(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement) override;

  // The id as the SDK gets it, and as the mediation hears it.
  static std::string ToSdk(const std::string& id, const std::string& prefix);
  static std::string FromSdk(const std::string& id, const std::string& prefix);

 private:
  void DropVideo(const std::string& sdkId);
  void DropInterstitial(const std::string& sdkId);

  std::map<std::string, std::shared_ptr<platform::AudienceNetwork::RewardedVideoAd>> mVideoAds;
  std::vector<std::string> mVideoPlacementIds;
  int mVideoMaxConcurrentCount = 1;
  int mVideoUnderHandlingIdsCount = 0;
  bool mHasReceivedVideoReward = false;
  std::map<std::string, std::shared_ptr<platform::AudienceNetwork::InterstitialAd>> mInterstitialAds;
  std::vector<std::string> mAllInterstitialPlacementIds;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;
};
