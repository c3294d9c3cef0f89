#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/IWzInterstitialAdDelegate.h"
#include "ads/OrvoAdsSingletons.h"
#include "online/QoEventEnums.h"
#include "ads/OrvoInterstitialWorkDispatcher.h"
#include "ads/WzInterstitialAdsStatus.h"

// The interstitial mediator, the rewarded-video mediator's twin
// (KvRewardVideoManager) with these differences: the status is refreshed
// after every fill and after every show that passed the guard, so it turns
// Loading at once after the last filled one is shown; a refused or
// impossible show reaches the game as a dismissal ("unknown" and the reason)
// and an adapter's failed start too, after the mediation's own steps;
// impressions and clicks reach the game; there is no launch event, no SDK
// version, no readiness event and no place in the try-play events. It tells
// its front through four callback fields, with the network as its name.
class WzInterstitialAdsManager : public OrvoAdsHelper::Singleton<WzInterstitialAdsManager>,
                                 public IWzInterstitialAdDelegate {
 public:
  static constexpr const char* kGlobal = "global";
  static constexpr double kShowGuardSeconds = 5.0;
  static constexpr const char* kUnknown = "unknown";
  static constexpr const char* kAlreadyShowing = "unknown-error-already-show";
  static constexpr const char* kNotPlayable = "unknown-error-not-playable";

  using InterstitialManager_DidUpdateStatus = std::function<void(WzInterstitialAdsStatus status)>;
  // (network name, placement id)
  using InterstitialManager_DidImpression = std::function<void(const std::string&, const std::string&)>;
  using InterstitialManager_DidClick = InterstitialManager_DidImpression;
  using InterstitialManager_DidDismiss = InterstitialManager_DidImpression;

  InterstitialManager_DidUpdateStatus InterstitialsDidUpdateStatus;
  InterstitialManager_DidImpression InterstitialsDidImpression;
  InterstitialManager_DidClick InterstitialsDidClick;
  InterstitialManager_DidDismiss InterstitialsDidDismiss;

  // The name is spelled so where the front calls it.
  void ConfigIntersitial(const OrvoInterstitialInitializationModel& model);
  void StartRequest();
  // The name is spelled so where the front calls it.
  void ShowInterstital(const std::string& placementKey, const std::optional<std::string>& place);
  bool IsInterstitialReady() const { return status == WzInterstitialAdsStatus::Ready; }
  std::optional<OrvoInterstitialAdCacheItem> GetTopPriorityReadyAds(const std::string& placementKey) const;
  // "get nothing" when nothing is filled.
  std::string GetTopPriorityReadyPlacementId(const std::string& placementKey) const;

  void InterstitialAdDidRequest(WzInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdLoaded(WzInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdFailToLoad(WzInterstitialAdPlatform platform, const std::string& placementId,
                                const std::string& error) override;
  void InterstitialAdWillShow(WzInterstitialAdPlatform platform, const std::string& placementId,
                              const std::optional<std::string>& error) override;
  void InterstitialAdDidImpression(WzInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdDidClick(WzInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdDidClose(WzInterstitialAdPlatform platform, const std::string& placementId) override;

  WzInterstitialAdsStatus Status() const { return status; }
  bool IsShowing() const { return mIsShowing; }
  OrvoInterstitialWorkDispatcher& WorkDispatcher() { return *mWorkDispatcher; }

  // Tests: the process ends and starts again (the callback fields stay).
  void RestartForTests();

 private:
  friend class foundation::BasicSingleton<WzInterstitialAdsManager, OrvoAdsHelper::AdsSingletonFamily>;
  WzInterstitialAdsManager();

  void mMarkMediationRequest(bool CheckFill);
  void mMarkMediationFill();
  void mUpdateInterstitialStatus();
  // One ad-SDK event of the "global" list, with the id's configured order.
  void TrackInternal(QoEventSystem::QoEventAdSDKInternalEventEnum event, WzInterstitialAdPlatform platform,
                     const std::string& placementId, const std::string& message);
  int Order(const std::string& placementId) const;
  void Dismiss(const std::string& platform, const std::string& placementId);

  WzInterstitialAdsStatus status = WzInterstitialAdsStatus::Loading;
  std::unique_ptr<OrvoInterstitialWorkDispatcher> mWorkDispatcher;
  std::shared_ptr<OrvoInterstitialRequestAbstractStrategy> mCurrentRequestStrategy;
  bool mISFirstRequest = true;
  bool mIsShowing = false;
  double mLastBeginShowingTime = 0.0;
  int mTotalFillCount = 0;
  std::map<WzInterstitialAdPlatform, int> mPlatformsFillCount;
};
