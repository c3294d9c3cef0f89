#pragma once

#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"
#include "engine/core/Delegate.h"

// The adapter of AppLovin, registered as "applovin". The SDK reports in
// texts that name no zone: every text reaches both the video and the
// interstitial handler (on the main thread, through the coordinator), and
// each classifies it by the first word of its own table that it contains,
// against the zone it is loading or playing. One zone of each kind loads
// and one plays at a time; their playing flags are kept apart. A video's
// reward flag is true from its play until an early close or a reward
// timeout says otherwise.
class OrvoAdApplovinTurk : public OrvoAdTurk {
 public:
  ~OrvoAdApplovinTurk() override;

  std::string Platform() const override { return "applovin"; }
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
  void DeclareConsent(bool given) override;

  // The two handlers of the SDK's texts (main thread).
  void HandleVideoEvent(const std::string& ev);
  void HandleInterstitialEvent(const std::string& ev);

 private:
  void InitSDK(const std::string& sdkKey);

  bool mIsSDKInitlized = false;
  std::string mVideoLastLoadingZoneId;
  std::string mVideoLastPlayingZoneId;
  std::vector<std::string> mVideoAllZoneIds;
  bool mVideoIsPlaying = false;
  bool mVideoShouldGiveReward = false;
  int mVideoMaxConcurrentCount = 3;
  int mVideoUnderHandlingIdsCount = 0;
  std::string mInterstitialLastLoadingZoneId;
  std::string mInterstitialLastPlayingZoneId;
  std::vector<std::string> mInterstitialAllZoneIds;
  bool mInterstitialIsPlaying = false;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;
  engine::DelegateToken videoObserver{};
  engine::DelegateToken interstitialObserver{};
};
