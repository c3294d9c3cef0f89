/*
 * Stands between the front that asks for interstitials and the adapters that load and show them.
 * Requests go down to the work dispatcher, which keeps the cache of filled ads; adapter events
 * come back through the delegate methods, which update the dispatcher, the debug log and the
 * analytics, and pass some events on to the front's callbacks. The ready status is a copy worked
 * out from the cache, so it is only as fresh as its last refresh. A showing flag with a time guard
 * keeps two shows from overlapping.
 */
#include "ads/WzInterstitialAdsManager.h"

#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdNetworkNames.h"
#include "engine/time/Time.h"
#include "online/QoEventTracker.h"

namespace {

using QoEventSystem::QoAdFormatNameEnum;
using QoEventSystem::QoEventAdSDKInternalEventEnum;

constexpr QoAdFormatNameEnum kFormat = QoAdFormatNameEnum::interstitials;

QoEventSystem::QoEventTracker& Tracker() { return QoEventSystem::QoEventTracker::Instance(); }
OrvoAdsHelper::DebugEventLogManager& DebugLog() { return OrvoAdsHelper::DebugEventLogManager::Instance(); }

}  // namespace

WzInterstitialAdsManager::WzInterstitialAdsManager() { RestartForTests(); }

void WzInterstitialAdsManager::RestartForTests() {
  status = WzInterstitialAdsStatus::Loading;
  mCurrentRequestStrategy = std::make_shared<OrvoInterstitialRequestStrategyByConfigOrder>();
  // The dispatcher shares the strategy made just above, so Order asks the same object that the
  // dispatcher works with. The old dispatcher is destroyed here, and references taken earlier from
  // WorkDispatcher() dangle.
  mWorkDispatcher = std::make_unique<OrvoInterstitialWorkDispatcher>(mCurrentRequestStrategy);
  mISFirstRequest = true;
  mIsShowing = false;
  mLastBeginShowingTime = 0.0;
  mTotalFillCount = 0;
  mPlatformsFillCount.clear();
}

void WzInterstitialAdsManager::ConfigIntersitial(const OrvoInterstitialInitializationModel& model) {
  mWorkDispatcher->OnInitializationConfig(&model, this);
}

void WzInterstitialAdsManager::StartRequest() {
  mWorkDispatcher->RequestInterstitial(kGlobal, std::nullopt);
  // Later calls still request ads but report no further mediation request.
  if (mISFirstRequest) {
    mISFirstRequest = false;
    mMarkMediationRequest(false);
  }
}

void WzInterstitialAdsManager::ShowInterstital(const std::string& placementKey,
                                               const std::optional<std::string>& place) {
  const std::string shownPlace = place.value_or("");
  const double now = engine::Time::ScaledTime();
  // A show whose close never arrives blocks others for five seconds at most. With the last show
  // begun at 10 and the flag still up, a call at 13 is refused and one at 15 goes through.
  if (now - mLastBeginShowingTime >= kShowGuardSeconds) {
    mIsShowing = false;
  } else if (mIsShowing) {
    DebugLog().LogDebugInfo(kUnknown, kUnknown, OrvoAdsHelper::AdLogStage::PlayFailed,
                            "there is a interstitial showing", false);
    Tracker().TrackTryPlay(kFormat, shownPlace, "there's already a interstitial playing");
    Dismiss(kUnknown, kAlreadyShowing);
    return;
  }
  mWorkDispatcher->RequestInterstitial(kGlobal, std::nullopt);
  // Comes before ShowInterstitial, so the fill check still sees the ad that is about to be taken
  // from the cache.
  mMarkMediationRequest(true);
  // Raised before the call, not after it, so an adapter that reports a failed start or a close
  // from inside ShowInterstitial can lower it for good.
  mIsShowing = true;
  if (mWorkDispatcher->ShowInterstitial(placementKey) != nullptr) {
    // Only a show that found an ad starts the guard time; a failed one leaves the old time
    // standing.
    mLastBeginShowingTime = now;
    Tracker().TrackTryPlay(kFormat, shownPlace, "ok");
  } else {
    mIsShowing = false;
    Tracker().TrackTryPlay(kFormat, shownPlace, "did not find a playable interstitial");
    Dismiss(kUnknown, kNotPlayable);
  }
  mUpdateInterstitialStatus();
}

std::optional<OrvoInterstitialAdCacheItem> WzInterstitialAdsManager::GetTopPriorityReadyAds(
    const std::string& placementKey) const {
  return mWorkDispatcher->GetTopPriorityReadyInterstitial(placementKey);
}

std::string WzInterstitialAdsManager::GetTopPriorityReadyPlacementId(const std::string& placementKey) const {
  const auto item = GetTopPriorityReadyAds(placementKey);
  return item ? item->placementId : "get nothing";
}

void WzInterstitialAdsManager::InterstitialAdDidRequest(WzInterstitialAdPlatform platform,
                                                        const std::string& placementId) {
  DebugLog().InterstitialEvent_AdDidRequest(platform, placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::request, platform, placementId, "");
  mWorkDispatcher->OnRequestBegin(placementId);
}

void WzInterstitialAdsManager::InterstitialAdLoaded(WzInterstitialAdPlatform platform,
                                                    const std::string& placementId) {
  DebugLog().InterstitialEvent_AdLoaded(platform, placementId, std::nullopt);
  ++mTotalFillCount;
  // A network not yet in the map starts at 0, so its first fill reports 1. Two fills of one
  // network and then one of another give a total of 3 and a network count of 1.
  const int platformFills = ++mPlatformsFillCount[platform];
  Tracker().TrackAdSDKInternalFillEvent(kFormat, OrvoAdNetworkNames::ToAnalytics(platform), kGlobal, placementId,
                                        Order(placementId), mTotalFillCount, platformFills);
  // Read before OnRequestFinished, which may add the new ad: only the step from an empty cache to
  // a filled one is marked as a mediation fill, so a second waiting ad is not.
  const bool hadAny = mWorkDispatcher->InterstitialCache()->HasCache();
  mWorkDispatcher->OnRequestFinished(platform, placementId, true);
  if (!hadAny) mMarkMediationFill();
  mUpdateInterstitialStatus();
}

void WzInterstitialAdsManager::InterstitialAdFailToLoad(WzInterstitialAdPlatform platform,
                                                        const std::string& placementId, const std::string& error) {
  DebugLog().InterstitialEvent_AdLoaded(platform, placementId, error);
  TrackInternal(QoEventAdSDKInternalEventEnum::fill_failed, platform, placementId, error);
  mWorkDispatcher->OnRequestFinished(platform, placementId, false, error);
}

void WzInterstitialAdsManager::InterstitialAdWillShow(WzInterstitialAdPlatform platform,
                                                      const std::string& placementId,
                                                      const std::optional<std::string>& error) {
  DebugLog().InterstitialEvent_AdWillShow(platform, placementId, error);
  const bool failed = error && !error->empty();
  if (failed) {
    mIsShowing = false;
    mWorkDispatcher->OnInterstitialPlayFailed(platform, placementId, error);
  }
  // Sent for a failed start too, with the error as its message; a real start sends an empty
  // message.
  TrackInternal(QoEventAdSDKInternalEventEnum::will_play, platform, placementId, error.value_or(""));
  // The game muted its sound and waits for the show's end: a show that
  // could not start ends for it here.
  if (failed) Dismiss(kUnknown, kNotPlayable);
}

void WzInterstitialAdsManager::InterstitialAdDidImpression(WzInterstitialAdPlatform platform,
                                                           const std::string& placementId) {
  DebugLog().InterstitialEvent_AdDidImpression(platform, placementId);
  // The front may leave a callback unset, and calling an empty std::function throws, hence the
  // test.
  if (InterstitialsDidImpression) InterstitialsDidImpression(OrvoAdNetworkNames::Of(platform), placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::impression, platform, placementId, "");
}

void WzInterstitialAdsManager::InterstitialAdDidClick(WzInterstitialAdPlatform platform,
                                                      const std::string& placementId) {
  DebugLog().InterstitialEvent_AdDidClick(platform, placementId);
  if (InterstitialsDidClick) InterstitialsDidClick(OrvoAdNetworkNames::Of(platform), placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::click, platform, placementId, "");
}

void WzInterstitialAdsManager::InterstitialAdDidClose(WzInterstitialAdPlatform platform,
                                                      const std::string& placementId) {
  DebugLog().InterstitialEvent_AdDidClose(platform, placementId);
  // Lowered before Dismiss because the front may ask for its next show from inside that callback;
  // with the flag still up, a call within the guard time would be refused.
  mIsShowing = false;
  mWorkDispatcher->OnInterstitialClose(platform, placementId);
  Dismiss(OrvoAdNetworkNames::Of(platform), placementId);
  // Follows the dismissal, so a show started from that callback sends its try-play event before
  // this close event.
  TrackInternal(QoEventAdSDKInternalEventEnum::close, platform, placementId, "");
}

void WzInterstitialAdsManager::mMarkMediationRequest(bool CheckFill) {
  Tracker().TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum::mediation_request, kFormat);
  // A request that finds an ad waiting counts as filled at once. StartRequest passes false and
  // leaves the mark to InterstitialAdLoaded.
  if (CheckFill && mWorkDispatcher->InterstitialCache()->HasCache()) mMarkMediationFill();
}

void WzInterstitialAdsManager::mMarkMediationFill() {
  Tracker().TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum::mediation_fill, kFormat);
}

void WzInterstitialAdsManager::mUpdateInterstitialStatus() {
  status = mWorkDispatcher->InterstitialCache()->HasCacheAtPlacementKey(kGlobal) ? WzInterstitialAdsStatus::Ready
                                                                                  : WzInterstitialAdsStatus::Loading;
  // Called at each refresh, even when the status is the same as before, so a listener must not
  // take a call for a change.
  if (InterstitialsDidUpdateStatus) InterstitialsDidUpdateStatus(status);
}

void WzInterstitialAdsManager::TrackInternal(QoEventSystem::QoEventAdSDKInternalEventEnum event, WzInterstitialAdPlatform platform,
                                  const std::string& placementId, const std::string& message) {
  Tracker().TrackAdSDKInternalEvent(event, kFormat, OrvoAdNetworkNames::ToAnalytics(platform), kGlobal, placementId,
                                    Order(placementId), message);
}

int WzInterstitialAdsManager::Order(const std::string& placementId) const {
  return mCurrentRequestStrategy->GetPlacementIdOrder(kGlobal, placementId);
}

void WzInterstitialAdsManager::Dismiss(const std::string& platform, const std::string& placementId) {
  // A real close passes the network and the placement id; a refused or failed show passes
  // "unknown" and, in the id's place, one of the reason constants.
  if (InterstitialsDidDismiss) InterstitialsDidDismiss(platform, placementId);
}
