#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"
#include "engine/core/Delegate.h"

// The adapter of Vungle, registered as "vungle". Its SDK starts only once
// both the video and the interstitial configuration have set it up and an
// app id is known; loads asked for before it is ready wait in a queue
// (without a request report) and go when it is. Loads end in playable-state
// events (an ad the SDK cached on its own counts as handled too). A show is
// checked 0.1 s of game time after it started, so right after the player
// comes back from the ad: a close that never came disables the adapter for
// the rest of the process. SDK events are queued to the main thread before
// any state is touched.
class OrvoAdVungleTurk : public OrvoAdTurk {
 public:
  static constexpr float kCloseCheckSeconds = 0.1f;

  ~OrvoAdVungleTurk() override;

  std::string Platform() const override { return "vungle"; }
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

  bool IsSDKInitialized() const { return mIsSDKInitialized; }
  bool CloseExceptionHappened() const { return mAdCloseExceptionHappened; }

 private:
  void TryStartSDK();
  void OnInitialized();
  void OnPlayableChanged(const std::string& id, bool playable);
  void OnAdStarted(const std::string& id);
  void OnAdFinished(const std::string& id, bool completedView, bool clicked);
  void StartCloseCheck(const std::string& id, bool video);
  bool IsVideoId(const std::string& id) const;
  bool IsInterstitialId(const std::string& id) const;
  bool CanPlay(const std::string& id) const;

  bool mIsSDKInitialized = false;
  bool mIsVideoSetUp = false;
  bool mIsInterstitialSetUp = false;
  std::string mSDKAppId;
  bool mAdCloseExceptionHappened = false;
  std::vector<std::string> mAllVideoPlacementIds;
  std::set<std::string> mVideoLoadingIds;
  int mVideoMaxConcurrentCount = 3;
  int mVideoUnderHandlingIdsCount = 0;
  bool mVideoAdCloseNormally = false;
  std::vector<std::string> mVideoAdNeedLoadBeforeInit;
  std::vector<std::string> mAllInterstitialPlacementIds;
  std::vector<std::string> mInterstitialLoaingIds;
  int mInterstitialMaxConcurrentCount = 3;
  int mInterstitialUnderHandlingIdsCount = 0;
  bool mInterstitialAdCloseNormally = false;
  std::vector<std::string> mInterstitialAdNeedLoadBeforeInit;
  bool subscribed = false;
  std::vector<std::function<void()>> subscriptions;
  engine::DelegateToken pauseHandler{};
};
