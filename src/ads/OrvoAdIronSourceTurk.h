#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"
#include "engine/core/Delegate.h"

// The adapter of IronSource, registered as "ironsource", in the SDK's
// demand-only mode (one ad per instance id). Videos load by themselves and
// are reported as they become available; every close of a video counts as
// rewarded. Interstitials load when asked. The SDK's events reach the
// receiver on "IronSourceEvents" on its thread; the counts change there
// at once and the reports are queued to the main thread.
class OrvoAdIronSourceTurk : public OrvoAdTurk {
 public:
  ~OrvoAdIronSourceTurk() override;

  std::string Platform() const override { return "ironsource"; }
  void InitVideo(const OrvoVideoInitializationSDK& videoConfig, const std::vector<std::string>& videoPlacementIds) override;
  void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                        const std::vector<std::string>& interstitialPlacementIds) override;
  bool CanPlayVideo(const std::string& placement) override;
  void PlayVideo(const std::string& placement) override;
  bool CanExplicitLoadInterstitial(const std::string& placement) override;
  void LoadInterstitial(const std::string& placement) override;
  bool CanShowInterstitial(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement) override;
  void DeclareConsent(bool given) override;

 private:
  void SetUpSDK();
  void SubscribeEvents();
  void Remember(std::vector<std::string>& list, const std::string& id);

  bool mIsVideoInit = false;
  bool mIsInterstitialInit = false;
  bool mIsSDKSetUp = false;
  std::vector<std::string> mAllVideoInstanceIds;
  std::vector<std::string> mAllInterstitialInstanceIds;
  std::vector<std::string> mInterstitialLoadingId;
  std::atomic<int> mInterstitialMaxConcurrentCount{1};
  std::atomic<int> mInterstitialUnderHandlingIdsCount{0};
  template <typename Event, typename Handler>
  void Subscribe(Event& event, Handler handler) {
    const engine::DelegateToken token = event.Add(std::move(handler));
    subscriptions.push_back([&event, token] { event.Remove(token); });
  }
  std::vector<std::function<void()>> subscriptions;
  engine::DelegateToken pauseHandler{};
};
