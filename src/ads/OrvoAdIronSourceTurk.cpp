/*
 * Drives IronSource through its static calls and turns its process-wide events into reports to the
 * two mediators. Either set-up function may come first: both go through SetUpSDK, whose body runs
 * once and subscribes the handlers before the SDK is initialised for an ad kind. On the SDK's
 * thread a handler changes nothing but the atomic count and queues the rest, which keeps the id
 * lists and the mediators on the main thread. Interstitials pass through a loading list and a
 * count of held ids; videos use neither, since they are not loaded on request here.
 */
#include "ads/OrvoAdIronSourceTurk.h"

#include <algorithm>

#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/IronSourceEvents.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::ironsource;
constexpr auto kInterstitialNetwork = WzInterstitialAdPlatform::ironsource;
using platform::IronSource;
using platform::IronSourceEvents;
}  // namespace

OrvoAdIronSourceTurk::~OrvoAdIronSourceTurk() {
  // The registry's adapters live for the process; tests make and drop theirs.
  for (const auto& unsubscribe : subscriptions) unsubscribe();
  // The pause handler exists only once SetUpSDK has run, and the coordinator is left alone when no
  // runtime is current.
  if (mIsSDKSetUp && engine::Runtime::HasCurrent())
    AdSDKInitializtionCoordinator::Instance().RemoveApplicationPauseHandler(pauseHandler);
}

// Keeps the ids in the order they were first seen, without duplicates, so repeated set-ups and
// repeated ready events do not make the list grow.
void OrvoAdIronSourceTurk::Remember(std::vector<std::string>& list, const std::string& id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void OrvoAdIronSourceTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                     const std::vector<std::string>& videoPlacementIds) {
  for (const std::string& id : videoPlacementIds) Remember(mAllVideoInstanceIds, id);
  // An empty app id leaves the flag unset, so a later configuration that brings one can still
  // start the SDK. After that first start, further calls only add ids.
  if (!mIsVideoInit && !videoConfig.app_id.empty()) {
    mIsVideoInit = true;
    // Must precede the init call, so that consent is declared and the handlers are subscribed
    // before the SDK can send its first event.
    SetUpSDK();
    IronSource::initISDemandOnly(videoConfig.app_id, {IronSource::REWARDED_VIDEO});
    return;
  }
  SetUpSDK();
}

void OrvoAdIronSourceTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                            const std::vector<std::string>& interstitialPlacementIds) {
  for (const std::string& id : interstitialPlacementIds) Remember(mAllInterstitialInstanceIds, id);
  if (!mIsInterstitialInit && !interstitialConfig.app_id.empty()) {
    mIsInterstitialInit = true;
    // The limit is taken once, together with the app id; later calls leave it as it is. A
    // configured 0 becomes 1, as otherwise no interstitial could load.
    mInterstitialMaxConcurrentCount = std::max(interstitialConfig.max_concurrent_placement_number, 1);
    SetUpSDK();
    // Each ad kind is initialised on its own, with the app id from its own configuration, so one
    // can run without the other.
    IronSource::initISDemandOnly(interstitialConfig.app_id, {IronSource::INTERSTITIAL});
    return;
  }
  SetUpSDK();
}

// A change made before set-up needs no sending, because SetUpSDK reads the current consent state
// itself.
void OrvoAdIronSourceTurk::DeclareConsent(bool given) {
  if (mIsSDKSetUp) IronSource::setConsent(given);
}

void OrvoAdIronSourceTurk::SetUpSDK() {
  if (mIsSDKSetUp) return;
  mIsSDKSetUp = true;
  IronSource::setConsent(!OrvoAdConsent::IsRefused());
  auto& coordinator = AdSDKInitializtionCoordinator::Instance();
  coordinator.AddIronSourceBridge();
  // Passes the application's pauses on to the SDK; the returned token is what the destructor needs
  // to remove the handler.
  pauseHandler = coordinator.AddApplicationPauseHandler([](bool paused) { IronSource::onApplicationPause(paused); });
  IronSource::validateIntegration();
  SubscribeEvents();
}

void OrvoAdIronSourceTurk::SubscribeEvents() {
  // Each handler runs on the SDK's thread: it captures the id (and error)
  // and queues the report.
  const auto video = [this](auto call) {
    // Works in two steps: the outer lambda runs on the SDK's thread and copies the id, whose
    // reference need not outlive the event, and the queued one looks up the mediator on the main
    // thread just before the call.
    return [this, call](const std::string& id) {
      OrvoAdsMainThreadDispatcher::Enqueue([this, call, id] {
        if (auto* delegate = VideoDelegate()) call(*delegate, id);
      });
    };
  };
  const auto inter = [this](auto call) {
    return [this, call](const std::string& id) {
      OrvoAdsMainThreadDispatcher::Enqueue([this, call, id] {
        if (auto* delegate = InterstitialDelegate()) call(*delegate, id);
      });
    };
  };
  Subscribe(IronSourceEvents::onRewardedVideoAvailabilityChangedDemandOnlyEvent(), 
      [this](const std::string& id, bool available) {
        // Only a change to available is passed on; a video that becomes unavailable is noticed
        // when CanPlayVideo asks the SDK.
        if (!available || id.empty()) return;
        OrvoAdsMainThreadDispatcher::Enqueue([this, id] {
          Remember(mAllVideoInstanceIds, id);
          if (auto* delegate = VideoDelegate()) delegate->videoLoaded(kNetwork, id);
        });
      });
  Subscribe(IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent(), 
      video([](IKvRewardVideoManager& d, const std::string& id) {
        // The opened event serves as both start and impression for a video. Interstitials have a
        // separate event for each, so their opened handler reports the start alone.
        d.videoWillStart(kNetwork, id, std::nullopt);
        d.videoDidImpression(kNetwork, id);
      }));
  Subscribe(IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent(), video(
      [](IKvRewardVideoManager& d, const std::string& id) { d.videoClosedWithReward(kNetwork, id, true); }));
  Subscribe(IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent(), 
      [this](const std::string& id, const std::string& error) {
        OrvoAdsMainThreadDispatcher::Enqueue([this, id, error] {
          if (auto* delegate = VideoDelegate()) delegate->videoWillStart(kNetwork, id, error);
        });
      });
  Subscribe(IronSourceEvents::onRewardedVideoAdClickedDemandOnlyEvent(), 
      video([](IKvRewardVideoManager& d, const std::string& id) { d.videoDidClick(kNetwork, id); }));

  Subscribe(IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent(), [this](const std::string& id) {
    OrvoAdsMainThreadDispatcher::Enqueue([this, id] {
      Remember(mAllInterstitialInstanceIds, id);
      // The id stops counting as loading, but the count stays: a loaded interstitial keeps its
      // slot until it closes or fails to show.
      std::erase(mInterstitialLoadingId, id);
      if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdLoaded(kInterstitialNetwork, id);
    });
  });
  Subscribe(IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent(), 
      [this](const std::string& id, const std::string& error) {
        // The slot is free at once, while the id leaves the loading list only when the queued part
        // runs. With a limit of 1, if "a" fails the count drops from 1 to 0 and "b" may load right
        // away, but "a" is refused until its erase has run.
        --mInterstitialUnderHandlingIdsCount;
        OrvoAdsMainThreadDispatcher::Enqueue([this, id, error] {
          std::erase(mInterstitialLoadingId, id);
          if (auto* delegate = InterstitialDelegate())
            delegate->InterstitialAdFailToLoad(kInterstitialNetwork, id, error);
        });
      });
  Subscribe(IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent(), 
      inter([](IWzInterstitialAdDelegate& d, const std::string& id) {
        d.InterstitialAdWillShow(kInterstitialNetwork, id, std::nullopt);
      }));
  Subscribe(IronSourceEvents::onInterstitialAdShowSucceededDemandOnlyEvent(), inter(
      [](IWzInterstitialAdDelegate& d, const std::string& id) { d.InterstitialAdDidImpression(kInterstitialNetwork, id); }));
  Subscribe(IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent(), 
      [this](const std::string& id, const std::string& error) {
        // A failed show ends the ad's hold on its slot just as a close does.
        --mInterstitialUnderHandlingIdsCount;
        OrvoAdsMainThreadDispatcher::Enqueue([this, id, error] {
          if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdWillShow(kInterstitialNetwork, id, error);
        });
      });
  Subscribe(IronSourceEvents::onInterstitialAdClickedDemandOnlyEvent(), inter(
      [](IWzInterstitialAdDelegate& d, const std::string& id) { d.InterstitialAdDidClick(kInterstitialNetwork, id); }));
  Subscribe(IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent(), [this](const std::string& id) {
    --mInterstitialUnderHandlingIdsCount;
    OrvoAdsMainThreadDispatcher::Enqueue([this, id] {
      if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdDidClose(kInterstitialNetwork, id);
    });
  });
}

// The set-up flag is tested first, so the SDK is not asked anything before SetUpSDK has run.
bool OrvoAdIronSourceTurk::CanPlayVideo(const std::string& placement) {
  return mIsSDKSetUp && IronSource::isISDemandOnlyRewardedVideoAvailable(placement);
}

void OrvoAdIronSourceTurk::PlayVideo(const std::string& placement) {
  if (!placement.empty() && CanPlayVideo(placement)) {
    // Nothing is reported on this path; the start, or the show failure, comes later from the SDK's
    // events.
    IronSource::showISDemandOnlyRewardedVideo(placement);
    return;
  }
  if (auto* delegate = VideoDelegate()) delegate->videoWillStart(kNetwork, placement, std::string("not playable"));
}

// Refuses an id that is ready or still loading, and then any id while the slots are full. With a
// limit of 1, an interstitial that is loaded but not yet shown makes every other id wait.
bool OrvoAdIronSourceTurk::CanExplicitLoadInterstitial(const std::string& placement) {
  if (!mIsSDKSetUp || placement.empty() || IronSource::isISDemandOnlyInterstitialReady(placement)) return false;
  if (std::find(mInterstitialLoadingId.begin(), mInterstitialLoadingId.end(), placement) !=
      mInterstitialLoadingId.end()) {
    return false;
  }
  return mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void OrvoAdIronSourceTurk::LoadInterstitial(const std::string& placement) {
  if (!mIsSDKSetUp) return;
  // Listed and counted before the SDK call, because a failure can arrive on the SDK's thread
  // straight away; counting afterwards would let its decrement come first and take the count below
  // zero.
  mInterstitialLoadingId.push_back(placement);
  ++mInterstitialUnderHandlingIdsCount;
  IronSource::loadISDemandOnlyInterstitial(placement);
  // Called directly, whereas the results go through the main-thread queue, so on the main thread
  // the request is reported ahead of its result.
  if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdDidRequest(kInterstitialNetwork, placement);
}

bool OrvoAdIronSourceTurk::CanShowInterstitial(const std::string& placement) {
  return mIsSDKSetUp && !placement.empty() && IronSource::isISDemandOnlyInterstitialReady(placement);
}

void OrvoAdIronSourceTurk::ShowInterstitial(const std::string& placement) {
  if (CanShowInterstitial(placement)) {
    IronSource::showISDemandOnlyInterstitial(placement);
    return;
  }
  if (auto* delegate = InterstitialDelegate())
    delegate->InterstitialAdWillShow(kInterstitialNetwork, placement, std::string("not playable"));
}
