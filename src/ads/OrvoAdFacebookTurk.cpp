/*
 * Loads and plays Audience Network rewarded videos and interstitials, holding one SDK object per
 * id in a map keyed by the id in its SDK form. A load creates the object, wires its callbacks to
 * the mediator, stores and counts it, and only then asks the SDK to load. The object stays in the
 * map while it loads, waits and shows, until a failure or close callback drops it and frees its
 * slot. Videos and interstitials have separate maps, counts and limits, so neither kind uses up
 * the other's slots.
 */
#include "ads/OrvoAdFacebookTurk.h"

#include <algorithm>

#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/DebugEventLogManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/text/Placeholders.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::fb_an;
constexpr auto kInterstitialNetwork = WzInterstitialAdPlatform::fb_an;
namespace fan = platform::AudienceNetwork;
}  // namespace

// Adding the prefix is skipped when the id already contains it, so applying this twice is
// harmless: with developer tools "abc" becomes "VID_HD_9_16_39S_APP_INSTALL#abc", and that string
// comes back unchanged.
std::string OrvoAdFacebookTurk::ToSdk(const std::string& id, const std::string& prefix) {
  if (!engine::Application::DevToolsEnabled() || id.find(prefix) != std::string::npos) return id;
  return prefix + id;
}

// Erases each occurrence of the prefix, searching again from the start after every cut. The prefix
// must not be empty: an empty one is found every time and erases nothing, so the loop would not
// end.
std::string OrvoAdFacebookTurk::FromSdk(const std::string& id, const std::string& prefix) {
  if (!engine::Application::DevToolsEnabled()) return id;
  std::string reported = id;
  for (std::size_t at = reported.find(prefix); at != std::string::npos; at = reported.find(prefix)) {
    reported.erase(at, prefix.size());
  }
  return reported;
}

void OrvoAdFacebookTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                   const std::vector<std::string>& videoPlacementIds) {
  // A configured 0 or -3 becomes 1; otherwise the check "count < limit" would refuse every load.
  mVideoMaxConcurrentCount = std::max(videoConfig.max_concurrent_placement_number, 1);
  for (const std::string& id : videoPlacementIds) mVideoPlacementIds.push_back(ToSdk(id, mVideoTestPlacementPrefix));
  if (engine::Application::DevToolsEnabled()) fan::AdSettings::AddTestDevice("see log");
}

void OrvoAdFacebookTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                          const std::vector<std::string>& interstitialPlacementIds) {
  for (const std::string& id : interstitialPlacementIds) {
    mAllInterstitialPlacementIds.push_back(ToSdk(id, mInterstitialTestPlacementPrefix));
  }
  mInterstitialMaxConcurrentCount = std::max(interstitialConfig.max_concurrent_placement_number, 1);
}

// Gives up the ad and its slot together. More than one callback may end the same ad, so an id that
// is no longer in the map returns early and the count falls once per stored object.
void OrvoAdFacebookTurk::DropVideo(const std::string& sdkId) {
  const auto found = mVideoAds.find(sdkId);
  if (found == mVideoAds.end()) return;
  // Dispose has to come before the erase, which invalidates the iterator and lets go of the map's
  // reference.
  found->second->Dispose();
  mVideoAds.erase(found);
  --mVideoUnderHandlingIdsCount;
}

// Keeps the same pairing of object and slot as DropVideo, on the interstitial map and count.
void OrvoAdFacebookTurk::DropInterstitial(const std::string& sdkId) {
  const auto found = mInterstitialAds.find(sdkId);
  if (found == mInterstitialAds.end()) return;
  found->second->Dispose();
  mInterstitialAds.erase(found);
  --mInterstitialUnderHandlingIdsCount;
}

// An id whose object is still held, whether loading, ready or showing, is refused so that a new
// load does not replace it. With a limit of 2 and two ads held, a third id waits until a drop
// brings the count down to 1.
bool OrvoAdFacebookTurk::CanExplicitLoadVideo(const std::string& placement) {
  const std::string sdkId = ToSdk(placement, mVideoTestPlacementPrefix);
  return !sdkId.empty() && !mVideoAds.contains(sdkId) && mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount;
}

void OrvoAdFacebookTurk::LoadVideo(const std::string& placement) {
  const std::string sdkId = ToSdk(placement, mVideoTestPlacementPrefix);
  // The prefixed form is the map key and the plain form goes into the reports. The callbacks
  // capture both by value because they run after this function has returned.
  const std::string id = FromSdk(sdkId, mVideoTestPlacementPrefix);
  auto ad = std::make_shared<fan::RewardedVideoAd>(sdkId);
  // The SDK calls on the main thread: the reports go straight on.
  const auto video = [this] { return VideoDelegate(); };
  // The mediator is looked up when the callback fires, not when the load starts, and a null
  // mediator means that the report is skipped.
  ad->RewardedVideoAdDidLoad = [video, id] {
    if (auto* d = video()) d->videoLoaded(kNetwork, id);
  };
  ad->RewardedVideoAdDidFailWithError = [this, video, sdkId, id](const std::string& error) {
    // Dropped before the report, so the slot is already free if the mediator asks for another load
    // from inside videoDidLoadFailed.
    DropVideo(sdkId);
    if (auto* d = video()) d->videoDidLoadFailed(kNetwork, id, error);
  };
  // The impression callback also stands for the start: the start is reported first, without an
  // error, and the impression follows it.
  ad->RewardedVideoAdWillLogImpression = [video, id] {
    if (auto* d = video()) {
      d->videoWillStart(kNetwork, id, std::nullopt);
      d->videoDidImpression(kNetwork, id);
    }
  };
  // A failure signalled here is reported as a start with an error, which is how the mediator hears
  // that a video did not play.
  ad->RewardedVideoAdDidFail = [this, video, sdkId, id] {
    DropVideo(sdkId);
    if (auto* d = video()) d->videoWillStart(kNetwork, id, std::string("unknown"));
  };
  ad->RewardedVideoAdDidClick = [video, id] {
    if (auto* d = video()) d->videoDidClick(kNetwork, id);
  };
  ad->RewardedVideoAdWillClose = [] {};
  // Completion is only remembered here; the reward travels with the close report. The flag is
  // shared by the adapter's videos, so it is PlayVideo that clears it before each show.
  ad->RewardedVideoAdComplete = [this] { mHasReceivedVideoReward = true; };
  ad->RewardedVideoAdDidClose = [this, video, sdkId, id] {
    DropVideo(sdkId);
    if (auto* d = video()) d->videoClosedWithReward(kNetwork, id, mHasReceivedVideoReward);
  };
  // When the screen goes away the video ends without a reward, whatever the flag holds.
  ad->RewardedVideoAdActivityDestroyed = [this, video, sdkId, id] {
    DropVideo(sdkId);
    if (auto* d = video()) d->videoClosedWithReward(kNetwork, id, false);
  };
  if (auto old = mVideoAds.find(sdkId); old != mVideoAds.end()) old->second->Dispose();
  // Stored and counted before LoadAd, so a callback that drops the ad finds it in the map and
  // takes back exactly this count.
  mVideoAds[sdkId] = ad;
  ++mVideoUnderHandlingIdsCount;
  ad->Register(AdSDKInitializtionCoordinator::Instance().gameObject());
  ad->LoadAd();
  if (auto* d = VideoDelegate()) d->videoDidRequest(kNetwork, id);
}

// Being in the map is not enough, since an ad enters it as soon as its load starts; the SDK must
// also call it valid. Only an ad that is held but not valid is logged, while an unknown id gives a
// silent false.
bool OrvoAdFacebookTurk::CanPlayVideo(const std::string& placement) {
  const std::string sdkId = ToSdk(placement, mVideoTestPlacementPrefix);
  const auto found = mVideoAds.find(sdkId);
  if (found == mVideoAds.end()) return false;
  if (found->second->IsValid()) return true;
  OrvoAdsHelper::DebugEventLogManager::Instance().LogDebugInfo(
      engine::Placeholders::Fill("cannot play facebook {0}, because it is not valid", {placement}), true);
  return false;
}

void OrvoAdFacebookTurk::PlayVideo(const std::string& placement) {
  if (CanPlayVideo(placement)) {
    // Cleared before Show, so a reward earned in an earlier video cannot be credited to this one.
    mHasReceivedVideoReward = false;
    // The lookup with at() does not throw, because CanPlayVideo has just found the same key.
    mVideoAds.at(ToSdk(placement, mVideoTestPlacementPrefix))->Show();
    return;
  }
  if (auto* d = VideoDelegate()) {
    d->videoWillStart(kNetwork, FromSdk(placement, mVideoTestPlacementPrefix), std::string("not playable"));
  }
}

bool OrvoAdFacebookTurk::CanExplicitLoadInterstitial(const std::string& placement) {
  const std::string sdkId = ToSdk(placement, mInterstitialTestPlacementPrefix);
  return !sdkId.empty() && !mInterstitialAds.contains(sdkId) &&
         mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

// Follows the same order as LoadVideo: wire the callbacks, store, count, register, load. There is
// no reward to track.
void OrvoAdFacebookTurk::LoadInterstitial(const std::string& placement) {
  const std::string sdkId = ToSdk(placement, mInterstitialTestPlacementPrefix);
  const std::string id = FromSdk(sdkId, mInterstitialTestPlacementPrefix);
  auto ad = std::make_shared<fan::InterstitialAd>(sdkId);
  const auto inter = [this] { return InterstitialDelegate(); };
  ad->InterstitialAdDidLoad = [inter, id] {
    if (auto* d = inter()) d->InterstitialAdLoaded(kInterstitialNetwork, id);
  };
  ad->InterstitialAdDidFailWithError = [this, inter, sdkId, id](const std::string& error) {
    DropInterstitial(sdkId);
    if (auto* d = inter()) d->InterstitialAdFailToLoad(kInterstitialNetwork, id, error);
  };
  ad->InterstitialAdWillLogImpression = [inter, id] {
    if (auto* d = inter()) {
      d->InterstitialAdWillShow(kInterstitialNetwork, id, std::nullopt);
      d->InterstitialAdDidImpression(kInterstitialNetwork, id);
    }
  };
  ad->InterstitialAdDidClick = [inter, id] {
    if (auto* d = inter()) d->InterstitialAdDidClick(kInterstitialNetwork, id);
  };
  ad->InterstitialAdWillClose = [] {};
  // One handler serves both the close and the destroyed screen, because without a reward the two
  // endings are reported alike.
  const auto closed = [this, inter, sdkId, id] {
    DropInterstitial(sdkId);
    if (auto* d = inter()) d->InterstitialAdDidClose(kInterstitialNetwork, id);
  };
  ad->InterstitialAdDidClose = closed;
  ad->InterstitialAdActivityDestroyed = closed;
  if (auto old = mInterstitialAds.find(sdkId); old != mInterstitialAds.end()) old->second->Dispose();
  mInterstitialAds[sdkId] = ad;
  ++mInterstitialUnderHandlingIdsCount;
  ad->Register(AdSDKInitializtionCoordinator::Instance().gameObject());
  ad->LoadAd();
  if (auto* d = InterstitialDelegate()) d->InterstitialAdDidRequest(kInterstitialNetwork, id);
}

bool OrvoAdFacebookTurk::CanShowInterstitial(const std::string& placement) {
  // Tested on the bare id, because with developer tools ToSdk turns an empty id into the prefix
  // alone, which is no longer empty.
  if (placement.empty()) return false;
  return mInterstitialAds.contains(ToSdk(placement, mInterstitialTestPlacementPrefix));
}

void OrvoAdFacebookTurk::ShowInterstitial(const std::string& placement) {
  const auto found = mInterstitialAds.find(ToSdk(placement, mInterstitialTestPlacementPrefix));
  // Show has the last word: an id without an object and a Show that returns false both lead to the
  // error report below.
  if (found != mInterstitialAds.end() && found->second->Show()) return;
  if (auto* d = InterstitialDelegate()) {
    d->InterstitialAdWillShow(kInterstitialNetwork, FromSdk(placement, mInterstitialTestPlacementPrefix),
                              std::string("not playable"));
  }
}
