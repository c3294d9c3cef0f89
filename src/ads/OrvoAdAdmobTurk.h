#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"
#include "platform/ads/MobileAds.h"

// The adapter of AdMob, registered as "admob". The SDK has one shared
// rewarded-video object, so one video is handled at a time: any unit plays
// the loaded video and the reports carry the unit that was loaded. Each
// interstitial unit has its own object, destroyed on failure and on close
// so the unit can load again at once. Builds with developer tools ask for
// test ads for this device. The SDK's events come on its thread; the state
// they change is atomic or under the one lock, and the reports are queued
// to the main thread.
class OrvoAdAdmobTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "admob"; }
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

  // The device's test id: the MD5 of its Android id (the install's id),
  // upper-case hexadecimal, 32 digits.
  static std::string TestDeviceId();

 private:
  void InitSDK(const std::string& appId);
  void SubscribeVideoEvents();
  platform::MobileAds::AdRequest Request() const;
  std::string LastUnit() const;
  std::string TakeLastUnit();
  void DropInterstitial(const std::string& id);

  bool mIsSDKInitlized = false;
  platform::MobileAds::RewardBasedVideoAd* mRewardVideoSingleton = nullptr;
  mutable std::mutex unitLock;
  std::string mLastRewardVideoAdUnitId;
  std::atomic<int> mVideoMaxConcurrentCount{1};
  std::atomic<int> mVideoUnderHandlingIdsCount{0};
  std::vector<std::string> mVideoUnitIds;
  std::atomic<bool> mHasReceivedVideoReward{false};
  std::map<std::string, std::shared_ptr<platform::MobileAds::InterstitialAd>> mInterstitialAds;
  std::vector<std::string> mAllInterstitialAdUnitIds;
  std::atomic<int> mInterstitialMaxConcurrentCount{1};
  std::atomic<int> mInterstitialUnderHandlingIdsCount{0};
};
