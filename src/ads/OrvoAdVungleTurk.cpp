/*
 * Runs videos and interstitials through one SDK whose events do not say which kind an ad is, so
 * the handlers sort them by the id lists gathered at init, video first. Both kinds share the SDK
 * start, the app id and the close-exception flag, while each has its own loading ids, close flag
 * and count of ids in hand. A load, or an ad the SDK cached itself, raises the count; a failed
 * load, a finished ad or a missing close lowers it. The CanExplicitLoad methods hold that count
 * against the configured maximum.
 */
#include "ads/OrvoAdVungleTurk.h"

#include <algorithm>

#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"
#include "platform/ads/Vungle.h"
#include "platform/ads/VungleAgent.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::vungle;
constexpr auto kInterstitialNetwork = WzInterstitialAdPlatform::vungle;
using platform::Vungle;
using platform::VungleAgent;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Adds the handler and returns the action that takes it off again. That action keeps a reference
// to the event, so the event has to outlive it.
template <typename Event, typename Handler>
std::function<void()> Subscribe(Event& event, Handler handler) {
  const engine::DelegateToken token = event.Add(std::move(handler));
  return [&event, token] { event.Remove(token); };
}
}  // namespace

OrvoAdVungleTurk::~OrvoAdVungleTurk() {
  for (const auto& unsubscribe : subscriptions) unsubscribe();
  // pauseHandler holds a real token only after TryStartSDK has gone through, hence the test of
  // subscribed.
  if (subscribed && engine::Runtime::HasCurrent())
    AdSDKInitializtionCoordinator::Instance().RemoveApplicationPauseHandler(pauseHandler);
}

bool OrvoAdVungleTurk::IsVideoId(const std::string& id) const { return Contains(mAllVideoPlacementIds, id); }
bool OrvoAdVungleTurk::IsInterstitialId(const std::string& id) const {
  return Contains(mAllInterstitialPlacementIds, id);
}

void OrvoAdVungleTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                 const std::vector<std::string>& videoPlacementIds) {
  // Ids are appended, never replaced, so events for ids of an earlier configuration are still
  // recognised.
  mAllVideoPlacementIds.insert(mAllVideoPlacementIds.end(), videoPlacementIds.begin(), videoPlacementIds.end());
  mIsVideoSetUp = true;
  // At least 1: with a maximum of 0 the test 0 < 0 in CanExplicitLoadVideo would turn down each
  // load.
  mVideoMaxConcurrentCount = std::max(videoConfig.max_concurrent_placement_number, 1);
  // An empty app id keeps the one already known. If both configurations carry one, the later of
  // them is used for the start.
  if (!videoConfig.app_id.empty()) mSDKAppId = videoConfig.app_id;
  TryStartSDK();
}

void OrvoAdVungleTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                        const std::vector<std::string>& interstitialPlacementIds) {
  mAllInterstitialPlacementIds.insert(mAllInterstitialPlacementIds.end(), interstitialPlacementIds.begin(),
                                      interstitialPlacementIds.end());
  mIsInterstitialSetUp = true;
  mInterstitialMaxConcurrentCount = std::max(interstitialConfig.max_concurrent_placement_number, 1);
  if (!interstitialConfig.app_id.empty()) mSDKAppId = interstitialConfig.app_id;
  TryStartSDK();
}

void OrvoAdVungleTurk::DeclareConsent(bool given) {
  // Before the start the choice is not sent from here; TryStartSDK passes on the stored consent.
  if (subscribed) Vungle::updateConsentStatus(given ? Vungle::Consent::Accepted : Vungle::Consent::Denied, "1.0");
}

void OrvoAdVungleTurk::TryStartSDK() {
  // Both init methods end here. Whichever kind is configured first stops at this test, and the
  // other one goes through if an app id is known. Setting subscribed right after it keeps later
  // configurations from subscribing or starting the SDK a second time.
  if (subscribed || mIsSDKInitialized || !mIsVideoSetUp || !mIsInterstitialSetUp || mSDKAppId.empty()) return;
  subscribed = true;
  // Each SDK event is queued before any state is touched.
  subscriptions.push_back(Subscribe(Vungle::onInitializeEvent(), [this] {
    OrvoAdsMainThreadDispatcher::Enqueue([this] { OnInitialized(); });
  }));
  subscriptions.push_back(Subscribe(Vungle::adPlayableEvent(), [this](const std::string& id, bool playable) {
    OrvoAdsMainThreadDispatcher::Enqueue([this, id, playable] { OnPlayableChanged(id, playable); });
  }));
  subscriptions.push_back(Subscribe(Vungle::onAdStartEvent(), [this](const std::string& id) {
    OrvoAdsMainThreadDispatcher::Enqueue([this, id] { OnAdStarted(id); });
  }));
  subscriptions.push_back(
      Subscribe(Vungle::onAdFinishedEvent(), [this](const std::string& id, const Vungle::AdFinishedEventArgs& args) {
        OrvoAdsMainThreadDispatcher::Enqueue([this, id, args] {
          OnAdFinished(id, args.IsCompletedView, args.WasCallToActionClicked);
        });
      }));
  // The handlers are already in place and consent is passed before init, so the SDK starts with
  // the choice known and its first events find a receiver.
  Vungle::updateConsentStatus(OrvoAdConsent::IsRefused() ? Vungle::Consent::Denied : Vungle::Consent::Accepted, "1.0");
  Vungle::init(mSDKAppId);
  // The desktop takes the phone's Android branch.
  pauseHandler = AdSDKInitializtionCoordinator::Instance().AddApplicationPauseHandler([](bool paused) {
    if (paused) {
      VungleAgent::OnPause();
    } else {
      VungleAgent::OnResume();
    }
  });
}

// Before the SDK is ready the waiting queue is the limit: with a maximum of 3, three queued ids
// turn a fourth away. Afterwards an ad that is already available needs no load, and the count of
// ids in hand sets the limit.
bool OrvoAdVungleTurk::CanExplicitLoadVideo(const std::string& id) {
  if (id.empty()) return false;
  if (!mIsSDKInitialized) {
    if (Contains(mVideoAdNeedLoadBeforeInit, id) ||
        static_cast<int>(mVideoAdNeedLoadBeforeInit.size()) >= mVideoMaxConcurrentCount) {
      return false;
    }
  } else if (Vungle::isAdvertAvailable(id)) {
    return false;
  }
  return !mVideoLoadingIds.contains(id) && mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount &&
         !mAdCloseExceptionHappened;
}

void OrvoAdVungleTurk::LoadVideo(const std::string& id) {
  if (!mIsSDKInitialized) {
    // Only repeats are kept out here; the length of the queue is tested in CanExplicitLoadVideo,
    // so callers have to ask that first.
    if (!Contains(mVideoAdNeedLoadBeforeInit, id)) mVideoAdNeedLoadBeforeInit.push_back(id);
    return;
  }
  // Marks the load as asked for, so that OnPlayableChanged does not count the same ad a second
  // time when it becomes playable.
  mVideoLoadingIds.insert(id);
  Vungle::loadAd(id);
  ++mVideoUnderHandlingIdsCount;
  if (auto* d = VideoDelegate()) d->videoDidRequest(kNetwork, id);
}

bool OrvoAdVungleTurk::CanPlay(const std::string& id) const {
  // Shared by both kinds: nothing in this class clears mAdCloseExceptionHappened, so one missing
  // close stops videos and interstitials alike.
  return !id.empty() && !mAdCloseExceptionHappened && mIsSDKInitialized && VungleAgent::IsVideoAvailable(id);
}

bool OrvoAdVungleTurk::CanPlayVideo(const std::string& id) { return CanPlay(id); }

void OrvoAdVungleTurk::PlayVideo(const std::string& id) {
  if (CanPlay(id)) {
    // Cleared before the play, or the close check would take the previous video's finish for this
    // one's.
    mVideoAdCloseNormally = false;
    VungleAgent::PlayAd("{}", id);
    return;
  }
  if (auto* d = VideoDelegate()) d->videoWillStart(kNetwork, id, std::string("not playable"));
}

bool OrvoAdVungleTurk::CanExplicitLoadInterstitial(const std::string& id) {
  if (id.empty()) return false;
  if (!mIsSDKInitialized) {
    if (Contains(mInterstitialAdNeedLoadBeforeInit, id) ||
        static_cast<int>(mInterstitialAdNeedLoadBeforeInit.size()) >= mInterstitialMaxConcurrentCount) {
      return false;
    }
  } else if (Vungle::isAdvertAvailable(id)) {
    return false;
  }
  return !Contains(mInterstitialLoaingIds, id) && mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount &&
         !mAdCloseExceptionHappened;
}

void OrvoAdVungleTurk::LoadInterstitial(const std::string& id) {
  if (!mIsSDKInitialized) {
    if (!Contains(mInterstitialAdNeedLoadBeforeInit, id)) mInterstitialAdNeedLoadBeforeInit.push_back(id);
    return;
  }
  // This is a list where the video side has a set, so a repeated load would enter the id twice;
  // OnPlayableChanged removes all copies at once.
  mInterstitialLoaingIds.push_back(id);
  Vungle::loadAd(id);
  ++mInterstitialUnderHandlingIdsCount;
  if (auto* d = InterstitialDelegate()) d->InterstitialAdDidRequest(kInterstitialNetwork, id);
}

bool OrvoAdVungleTurk::CanShowInterstitial(const std::string& id) { return CanPlay(id); }

void OrvoAdVungleTurk::ShowInterstitial(const std::string& id) {
  if (CanPlay(id)) {
    mInterstitialAdCloseNormally = false;
    VungleAgent::PlayAd("{}", id);
    return;
  }
  if (auto* d = InterstitialDelegate()) d->InterstitialAdWillShow(kInterstitialNetwork, id, std::string("not playable"));
}

void OrvoAdVungleTurk::OnInitialized() {
  // Has to come before the queues are worked off: LoadVideo and LoadInterstitial would otherwise
  // queue the ids again instead of loading them.
  mIsSDKInitialized = true;
  // The member is emptied first and the old content lives until the loop ends, so calls made from
  // the loop cannot disturb the walk.
  for (const std::string& id : std::exchange(mVideoAdNeedLoadBeforeInit, {})) {
    // An ad that is already playable is reported as loaded without a request. The rest pass the
    // usual test, so the maximum holds for queued loads too.
    if (CanPlay(id)) {
      if (auto* d = VideoDelegate()) d->videoLoaded(kNetwork, id);
    } else if (CanExplicitLoadVideo(id)) {
      LoadVideo(id);
    }
  }
  for (const std::string& id : std::exchange(mInterstitialAdNeedLoadBeforeInit, {})) {
    if (CanPlay(id)) {
      if (auto* d = InterstitialDelegate()) d->InterstitialAdLoaded(kInterstitialNetwork, id);
    } else if (CanExplicitLoadInterstitial(id)) {
      LoadInterstitial(id);
    }
  }
}

void OrvoAdVungleTurk::OnPlayableChanged(const std::string& id, bool playable) {
  if (id.empty()) return;
  if (IsVideoId(id)) {
    // Read before the erase below, this tells a requested load from an ad the SDK brought by
    // itself. A requested one takes the count from 0 to 1 in LoadVideo and stays at 1 here; an
    // unrequested one goes from 0 to 1 here. OnAdFinished brings either back to 0.
    const bool wasLoading = mVideoLoadingIds.contains(id);
    if (playable) {
      // An ad the SDK cached on its own now counts as handled.
      if (!wasLoading) ++mVideoUnderHandlingIdsCount;
      if (auto* d = VideoDelegate()) d->videoLoaded(kNetwork, id);
    } else if (wasLoading) {
      --mVideoUnderHandlingIdsCount;
      if (auto* d = VideoDelegate()) d->videoDidLoadFailed(kNetwork, id, "load fail");
    }
    mVideoLoadingIds.erase(id);
  } else if (IsInterstitialId(id)) {
    const bool wasLoading = Contains(mInterstitialLoaingIds, id);
    if (playable) {
      if (!wasLoading) ++mInterstitialUnderHandlingIdsCount;
      if (auto* d = InterstitialDelegate()) d->InterstitialAdLoaded(kInterstitialNetwork, id);
    } else if (wasLoading) {
      --mInterstitialUnderHandlingIdsCount;
      if (auto* d = InterstitialDelegate()) d->InterstitialAdFailToLoad(kInterstitialNetwork, id, "load fail");
    }
    std::erase(mInterstitialLoaingIds, id);
  }
}

void OrvoAdVungleTurk::OnAdStarted(const std::string& id) {
  if (IsVideoId(id)) {
    if (auto* d = VideoDelegate()) {
      d->videoWillStart(kNetwork, id, std::nullopt);
      d->videoDidImpression(kNetwork, id);
    }
    // Outside the delegate test, because the count and the close flags need the check even when
    // nobody listens.
    StartCloseCheck(id, true);
  } else if (IsInterstitialId(id)) {
    if (auto* d = InterstitialDelegate()) {
      d->InterstitialAdWillShow(kInterstitialNetwork, id, std::nullopt);
      d->InterstitialAdDidImpression(kInterstitialNetwork, id);
    }
    StartCloseCheck(id, false);
  }
}

void OrvoAdVungleTurk::OnAdFinished(const std::string& id, bool completedView, bool clicked) {
  if (IsVideoId(id)) {
    // This flag is what the pending close check reads. Lowering the count then makes room for
    // another load.
    mVideoAdCloseNormally = true;
    --mVideoUnderHandlingIdsCount;
    if (auto* d = VideoDelegate()) {
      d->videoClosedWithReward(kNetwork, id, completedView);
      // The click is known only from the finish event's arguments, so its report follows the
      // close.
      if (clicked) d->videoDidClick(kNetwork, id);
    }
  } else if (IsInterstitialId(id)) {
    mInterstitialAdCloseNormally = true;
    --mInterstitialUnderHandlingIdsCount;
    if (auto* d = InterstitialDelegate()) {
      d->InterstitialAdDidClose(kInterstitialNetwork, id);
      if (clicked) d->InterstitialAdDidClick(kInterstitialNetwork, id);
    }
  }
}

namespace {
// The function is taken by value so that the coroutine's frame owns it across the wait; a
// reference could dangle once the caller has returned.
engine::Routine CloseCheck(std::function<void()> check) {
  co_await engine::WaitForSeconds{OrvoAdVungleTurk::kCloseCheckSeconds};
  check();
}
}  // namespace

void OrvoAdVungleTurk::StartCloseCheck(const std::string& id, bool video) {
  // Game time stands still under the ad's screen: the check runs right
  // after the player is back.
  AdSDKInitializtionCoordinator::Instance().BeginCoroutine(CloseCheck([this, id, video] {
    // The flag is read when the wait is over, so a finish that arrived during it counts. There is
    // one flag per kind, not per id.
    bool& closedNormally = video ? mVideoAdCloseNormally : mInterstitialAdCloseNormally;
    if (closedNormally) return;
    // From here on CanPlay and both load tests answer false. The count is still lowered and a
    // close without reward reported, so the show does not stay open for the delegate.
    mAdCloseExceptionHappened = true;
    if (video) {
      --mVideoUnderHandlingIdsCount;
      if (auto* d = VideoDelegate()) d->videoClosedWithReward(kNetwork, id, false);
    } else {
      --mInterstitialUnderHandlingIdsCount;
      if (auto* d = InterstitialDelegate()) d->InterstitialAdDidClose(kInterstitialNetwork, id);
    }
  }));
}
