/*
 * Drives AppLovin through static calls and turns its text events into delegate reports. Both
 * set-ups lead to one SDK start, which registers a handler for each ad kind. Since the texts carry
 * no zone, Load and Play store it first and the handlers read it back later. A slot is held from
 * load until failure or until the ad is hidden, so loaded ads that nobody has watched count
 * against the limit too.
 */
#include "ads/OrvoAdApplovinTurk.h"

#include <algorithm>

#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/host/Application.h"
#include "platform/ads/AppLovin.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::applovin;
constexpr auto kInterstitialNetwork = WzInterstitialAdPlatform::applovin;
using platform::AppLovin;

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
}  // namespace

OrvoAdApplovinTurk::~OrvoAdApplovinTurk() {
  // The observers capture this object, so they have to go before it does. Without a finished
  // set-up there are none to remove, and without a current runtime the coordinator isn't reached
  // for.
  if (!mIsSDKInitlized || !engine::Runtime::HasCurrent()) return;
  auto& coordinator = AdSDKInitializtionCoordinator::Instance();
  coordinator.RemoveApplovinEventsObserve(videoObserver);
  coordinator.RemoveApplovinEventsObserve(interstitialObserver);
}

void OrvoAdApplovinTurk::InitSDK(const std::string& sdkKey) {
  // The video and interstitial set-ups both come here; a second pass would register the observers
  // again and handle each event twice.
  if (mIsSDKInitlized) return;
  if (sdkKey.empty()) {
    OrvoAdDebug::LogError(Platform(), "app key is empty");
    return;
  }
  const bool debug = engine::Application::DevToolsEnabled();
  AppLovin::SetVerboseLoggingOn(debug ? "true" : "false");
  // The consent answer and the key are set before the SDK starts. The SDK takes its switches as
  // the texts "true" and "false".
  AppLovin::SetHasUserConsent(OrvoAdConsent::IsRefused() ? "false" : "true");
  AppLovin::SetSdkKey(sdkKey);
  AppLovin::InitializeSdk();
  auto& coordinator = AdSDKInitializtionCoordinator::Instance();
  AppLovin::SetUnityAdListener(coordinator.gameObject().Name());
  AppLovin::SetTestAdsEnabled(debug ? "true" : "false");
  videoObserver = coordinator.AddApplovinEventsObserver([this](const std::string& ev) { HandleVideoEvent(ev); });
  interstitialObserver =
      coordinator.AddApplovinEventsObserver([this](const std::string& ev) { HandleInterstitialEvent(ev); });
  mIsSDKInitlized = true;
}

void OrvoAdApplovinTurk::DeclareConsent(bool given) {
  // Before set-up nothing is sent; InitSDK reads the stored answer itself when it runs.
  if (mIsSDKInitlized) AppLovin::SetHasUserConsent(given ? "true" : "false");
}

void OrvoAdApplovinTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                   const std::vector<std::string>& videoPlacementIds) {
  mVideoAllZoneIds.insert(mVideoAllZoneIds.end(), videoPlacementIds.begin(), videoPlacementIds.end());
  mVideoMaxConcurrentCount = std::max(videoConfig.max_concurrent_placement_number, 1);
  InitSDK(videoConfig.app_id);
}

void OrvoAdApplovinTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                          const std::vector<std::string>& interstitialPlacementIds) {
  mInterstitialAllZoneIds.insert(mInterstitialAllZoneIds.end(), interstitialPlacementIds.begin(),
                                 interstitialPlacementIds.end());
  mInterstitialMaxConcurrentCount = std::max(interstitialConfig.max_concurrent_placement_number, 1);
  InitSDK(interstitialConfig.app_id);
}

bool OrvoAdApplovinTurk::CanExplicitLoadVideo(const std::string& zone) {
  // Only one zone may be loading, or a load event couldn't be matched to its zone. Loaded zones
  // still hold slots: with a limit of 3, two loaded and one loading make 3, and a fourth is
  // refused.
  return mIsSDKInitlized && mVideoLastLoadingZoneId.empty() && !zone.empty() &&
         mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount;
}

void OrvoAdApplovinTurk::LoadVideo(const std::string& zone) {
  if (!mIsSDKInitlized) return;
  // Stored before the SDK call, because the load event relies on this field for its zone.
  mVideoLastLoadingZoneId = zone;
  ++mVideoUnderHandlingIdsCount;
  AppLovin::LoadRewardedInterstitial(zone);
  if (auto* delegate = VideoDelegate()) delegate->videoDidRequest(kNetwork, zone);
}

bool OrvoAdApplovinTurk::CanPlayVideo(const std::string& zone) {
  return mIsSDKInitlized && !zone.empty() && AppLovin::IsIncentInterstitialReady(zone);
}

void OrvoAdApplovinTurk::PlayVideo(const std::string& zone) {
  if (CanPlayVideo(zone)) {
    mVideoIsPlaying = true;
    // Set before the show; later events may withdraw the reward, and the close reports whatever
    // value stands then.
    mVideoShouldGiveReward = true;
    mVideoLastPlayingZoneId = zone;
    AppLovin::ShowRewardedInterstitial(zone);
    return;
  }
  if (auto* delegate = VideoDelegate()) delegate->videoWillStart(kNetwork, zone, std::string("not playable"));
}

// The first matching word decides, so the order of the branches matters. Texts about interstitial
// loads match nothing here, but VIDEOBEGAN, VIDEOSTOPPED and CLICKED are shared by both ad kinds;
// for starts and clicks the playing flag tells whether a video is meant.
void OrvoAdApplovinTurk::HandleVideoEvent(const std::string& ev) {
  auto* delegate = VideoDelegate();
  if (Has(ev, "LOADEDREWARDED")) {
    // Taking the zone out lets the next load begin, while the slot stays in use until the video is
    // hidden.
    const std::string zone = std::exchange(mVideoLastLoadingZoneId, std::string());
    if (delegate) delegate->videoLoaded(kNetwork, zone);
  } else if (Has(ev, "LOADREWARDEDFAILED")) {
    const std::string zone = std::exchange(mVideoLastLoadingZoneId, std::string());
    --mVideoUnderHandlingIdsCount;
    if (delegate) delegate->videoDidLoadFailed(kNetwork, zone, ev);
  } else if (Has(ev, "DISPLAYEDREWARDED")) {
    if (delegate) delegate->videoDidImpression(kNetwork, mVideoLastPlayingZoneId);
  } else if (Has(ev, "VIDEOBEGAN")) {
    if (mVideoIsPlaying && delegate) delegate->videoWillStart(kNetwork, mVideoLastPlayingZoneId, std::nullopt);
  } else if (Has(ev, "VIDEOSTOPPED")) {
    // From here on clicks are no longer reported for this video, but its zone is kept for the
    // close.
    mVideoIsPlaying = false;
  } else if (Has(ev, "CLICKED")) {
    if (mVideoIsPlaying && delegate) delegate->videoDidClick(kNetwork, mVideoLastPlayingZoneId);
  } else if (Has(ev, "HIDDENREWARDED")) {
    mVideoIsPlaying = false;
    const std::string zone = std::exchange(mVideoLastPlayingZoneId, std::string());
    --mVideoUnderHandlingIdsCount;
    // An example: play sets the flag to true, USERCLOSEDEARLY turns it false, and HIDDENREWARDED
    // then reports a close without reward. A REWARDAPPROVED in between would turn it true again.
    if (delegate) delegate->videoClosedWithReward(kNetwork, zone, mVideoShouldGiveReward);
  } else if (Has(ev, "REWARDAPPROVED")) {
    // The last of these events before the close wins.
    mVideoShouldGiveReward = true;
  } else if (Has(ev, "USERCLOSEDEARLY") || Has(ev, "REWARDTIMEOUT")) {
    mVideoShouldGiveReward = false;
  }
}

bool OrvoAdApplovinTurk::CanExplicitLoadInterstitial(const std::string& zone) {
  // The loading zone and count here are separate from the video ones, so a loading video doesn't
  // hold up an interstitial.
  return mIsSDKInitlized && !zone.empty() && mInterstitialLastLoadingZoneId.empty() &&
         mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void OrvoAdApplovinTurk::LoadInterstitial(const std::string& zone) {
  if (!mIsSDKInitlized) return;
  mInterstitialLastLoadingZoneId = zone;
  ++mInterstitialUnderHandlingIdsCount;
  AppLovin::PreloadInterstitial(zone);
  if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdDidRequest(kInterstitialNetwork, zone);
}

bool OrvoAdApplovinTurk::CanShowInterstitial(const std::string& zone) {
  // Unlike the video check, this one also refuses while an interstitial is marked as playing.
  return mIsSDKInitlized && !zone.empty() && !mInterstitialIsPlaying && AppLovin::HasPreloadedInterstitial(zone);
}

void OrvoAdApplovinTurk::ShowInterstitial(const std::string& zone) {
  if (CanShowInterstitial(zone)) {
    // The flag and zone are set before the SDK call, so the events that follow find them in place.
    mInterstitialIsPlaying = true;
    mInterstitialLastPlayingZoneId = zone;
    AppLovin::ShowInterstitial(zone);
    return;
  }
  if (auto* delegate = InterstitialDelegate())
    delegate->InterstitialAdWillShow(kInterstitialNetwork, zone, std::string("not playable"));
}

void OrvoAdApplovinTurk::HandleInterstitialEvent(const std::string& ev) {
  auto* delegate = InterstitialDelegate();
  // A reference, not a copy: it turns empty once the zone is taken out below, which is why the
  // close reports its own copy.
  const std::string& playing = mInterstitialLastPlayingZoneId;
  if (Has(ev, "LOADEDINTER")) {
    const std::string zone = std::exchange(mInterstitialLastLoadingZoneId, std::string());
    if (delegate) delegate->InterstitialAdLoaded(kInterstitialNetwork, zone);
  } else if (Has(ev, "LOADINTERFAILED")) {
    const std::string zone = std::exchange(mInterstitialLastLoadingZoneId, std::string());
    --mInterstitialUnderHandlingIdsCount;
    if (delegate) delegate->InterstitialAdFailToLoad(kInterstitialNetwork, zone, ev);
  } else if (Has(ev, "VIDEOBEGAN")) {
    if (mInterstitialIsPlaying && delegate) delegate->InterstitialAdWillShow(kInterstitialNetwork, playing, std::nullopt);
  } else if (Has(ev, "VIDEOSTOPPED")) {
    mInterstitialIsPlaying = false;
  } else if (Has(ev, "DISPLAYEDINTER")) {
    if (delegate) delegate->InterstitialAdDidImpression(kInterstitialNetwork, playing);
  } else if (Has(ev, "CLICKED")) {
    if (mInterstitialIsPlaying && delegate) delegate->InterstitialAdDidClick(kInterstitialNetwork, playing);
  } else if (Has(ev, "HIDDENINTER")) {
    // Cleared here as well as at VIDEOSTOPPED, so an interstitial that sent no stop event doesn't
    // block the next show.
    mInterstitialIsPlaying = false;
    const std::string zone = std::exchange(mInterstitialLastPlayingZoneId, std::string());
    --mInterstitialUnderHandlingIdsCount;
    if (delegate) delegate->InterstitialAdDidClose(kInterstitialNetwork, zone);
  }
}
