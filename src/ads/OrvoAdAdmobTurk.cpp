/*
 * Passes load, show and report traffic between the game and the Google Mobile Ads SDK. Set-up
 * records the units and limits and starts the SDK once. Loads don't check the limits themselves,
 * so the matching Can call has to come first. A slot is taken at load and given back on failure or
 * close, not when loading succeeds. SDK events change the counts at once, then queue a report that
 * looks up the delegate only when it runs.
 */
#include "ads/OrvoAdAdmobTurk.h"

#include <algorithm>
#include <cctype>

#include "ads/OrvoAdDebug.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "engine/crypto/Md5.h"
#include "engine/host/Application.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::admob;
constexpr auto kInterstitialNetwork = WzInterstitialAdPlatform::admob;
}  // namespace

std::string OrvoAdAdmobTurk::TestDeviceId() {
  std::string hex = engine::Md5::Hex(engine::Application::DeviceId());
  // An MD5 is 16 bytes, so 32 digits; a shorter text gets its leading zeros back, for example one
  // '0' in front of 31 digits.
  if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
  return hex;
}

platform::MobileAds::AdRequest OrvoAdAdmobTurk::Request() const {
  platform::MobileAds::AdRequest request;
  if (engine::Application::DevToolsEnabled()) request.testDevices.push_back(TestDeviceId());
  return request;
}

std::string OrvoAdAdmobTurk::LastUnit() const {
  std::lock_guard lock(unitLock);
  return mLastRewardVideoAdUnitId;
}

// Reads and empties the unit under one lock, so no other thread can slip in between. The empty
// unit is what lets CanExplicitLoadVideo say yes again.
std::string OrvoAdAdmobTurk::TakeLastUnit() {
  std::lock_guard lock(unitLock);
  return std::exchange(mLastRewardVideoAdUnitId, std::string());
}

void OrvoAdAdmobTurk::InitSDK(const std::string& appId) {
  if (mIsSDKInitlized) return;
  // An empty id leaves the flag unset, so a later set-up with an id can still start the SDK.
  if (appId.empty()) {
    OrvoAdDebug::LogError(Platform(), "app id is empty");
    return;
  }
  mIsSDKInitlized = true;
  platform::MobileAds::Initialize(appId);
}

void OrvoAdAdmobTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                const std::vector<std::string>& videoPlacementIds) {
  mVideoUnitIds.insert(mVideoUnitIds.end(), videoPlacementIds.begin(), videoPlacementIds.end());
  // The limit is at least 1: a configured 0 becomes 1, while 3 stays 3.
  mVideoMaxConcurrentCount = std::max(videoConfig.max_concurrent_placement_number, 1);
  InitSDK(videoConfig.app_id);
  // The handlers are attached once, however often set-up runs; the pointer also tells the other
  // video methods that set-up has happened.
  if (mRewardVideoSingleton == nullptr) SubscribeVideoEvents();
}

void OrvoAdAdmobTurk::SubscribeVideoEvents() {
  mRewardVideoSingleton = &platform::MobileAds::RewardBasedVideoAd::Instance();
  auto& video = *mRewardVideoSingleton;
  // Wraps a delegate call in two steps. The outer lambda reads the unit when the event arrives,
  // before a later close or failure can empty it; the inner one carries that copy to the main
  // thread.
  auto report = [this](auto call) {
    return [this, call] {
      const std::string unit = LastUnit();
      OrvoAdsMainThreadDispatcher::Enqueue([this, call, unit] {
        if (auto* delegate = VideoDelegate()) call(*delegate, unit);
      });
    };
  };
  video.OnAdLoaded = report([](IKvRewardVideoManager& d, const std::string& unit) { d.videoLoaded(kNetwork, unit); });
  video.OnAdFailedToLoad = [this](const std::string& message) {
    const std::string unit = TakeLastUnit();
    // The slot and the unit are freed before the report is queued, so a delegate that reacts by
    // loading again isn't refused because of this failed load.
    --mVideoUnderHandlingIdsCount;
    OrvoAdsMainThreadDispatcher::Enqueue([this, unit, message] {
      if (auto* delegate = VideoDelegate()) delegate->videoDidLoadFailed(kNetwork, unit, message);
    });
  };
  video.OnAdOpening = report(
      [](IKvRewardVideoManager& d, const std::string& unit) { d.videoWillStart(kNetwork, unit, std::nullopt); });
  video.OnAdStarted =
      report([](IKvRewardVideoManager& d, const std::string& unit) { d.videoDidImpression(kNetwork, unit); });
  // The reward is only noted here; the delegate learns of it with the close.
  video.OnAdRewarded = [this] { mHasReceivedVideoReward = true; };
  video.OnAdClosed = [this] {
    const std::string unit = TakeLastUnit();
    --mVideoUnderHandlingIdsCount;
    // Copied before queueing, because the next PlayVideo resets the flag and could otherwise
    // change the result of this one.
    const bool rewarded = mHasReceivedVideoReward;
    OrvoAdsMainThreadDispatcher::Enqueue([this, unit, rewarded] {
      if (auto* delegate = VideoDelegate()) delegate->videoClosedWithReward(kNetwork, unit, rewarded);
    });
  };
  video.OnAdCompleted = [] {};
  video.OnAdLeavingApplication =
      report([](IKvRewardVideoManager& d, const std::string& unit) { d.videoDidClick(kNetwork, unit); });
}

// The held unit keeps loads to one at a time even under a higher limit. With a limit of 3 and "a"
// loaded, the count is 1, yet "b" is refused until "a" closes or fails and the unit is empty
// again.
bool OrvoAdAdmobTurk::CanExplicitLoadVideo(const std::string& placement) {
  // No load before the first set-up has taken the shared object.
  return mRewardVideoSingleton != nullptr && LastUnit().empty() &&
         mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount && !placement.empty();
}

void OrvoAdAdmobTurk::LoadVideo(const std::string& placement) {
  if (mRewardVideoSingleton == nullptr) return;
  const platform::MobileAds::AdRequest request = Request();
  {
    std::lock_guard lock(unitLock);
    // The unit and the count are set before LoadAd, since an event may arrive on the SDK's thread
    // straight away and needs both.
    mLastRewardVideoAdUnitId = placement;
  }
  ++mVideoUnderHandlingIdsCount;
  mRewardVideoSingleton->LoadAd(request, placement);
  if (auto* delegate = VideoDelegate()) delegate->videoDidRequest(kNetwork, placement);
}

bool OrvoAdAdmobTurk::CanPlayVideo(const std::string& /*placement*/) {
  return mRewardVideoSingleton != nullptr && mRewardVideoSingleton->IsLoaded();
}

void OrvoAdAdmobTurk::PlayVideo(const std::string& placement) {
  if (CanPlayVideo(placement)) {
    // Cleared before Show, so a reward from an earlier video can't count for this one.
    mHasReceivedVideoReward = false;
    mRewardVideoSingleton->Show();
    return;
  }
  // A refused play is reported as a start with an error text, under the unit the caller asked for
  // rather than the one loaded.
  if (auto* delegate = VideoDelegate()) delegate->videoWillStart(kNetwork, placement, std::string("not playable"));
}

void OrvoAdAdmobTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                       const std::vector<std::string>& interstitialPlacementIds) {
  mAllInterstitialAdUnitIds.insert(mAllInterstitialAdUnitIds.end(), interstitialPlacementIds.begin(),
                                   interstitialPlacementIds.end());
  mInterstitialMaxConcurrentCount = std::max(interstitialConfig.max_concurrent_placement_number, 1);
  InitSDK(interstitialConfig.app_id);
}

bool OrvoAdAdmobTurk::CanExplicitLoadInterstitial(const std::string& placement) {
  // A unit stays in the map while it loads, waits or shows, so it can't be loaded twice. With a
  // limit of 2 and two units held, a third has to wait for a failure or close.
  if (placement.empty() || mInterstitialAds.contains(placement)) return false;
  return mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void OrvoAdAdmobTurk::DropInterstitial(const std::string& id) {
  const auto found = mInterstitialAds.find(id);
  if (found == mInterstitialAds.end()) return;
  // Destroy comes before the erase, which gives up the map's reference to the ad.
  found->second->Destroy();
  mInterstitialAds.erase(found);
}

void OrvoAdAdmobTurk::LoadInterstitial(const std::string& placement) {
  auto ad = std::make_shared<platform::MobileAds::InterstitialAd>(placement);
  // Unlike the video reports, these capture their unit at load time, as each ad object serves a
  // single unit.
  const auto report = [this, placement](auto call) {
    return [this, placement, call] {
      OrvoAdsMainThreadDispatcher::Enqueue([this, placement, call] {
        if (auto* delegate = InterstitialDelegate()) call(*delegate, placement);
      });
    };
  };
  ad->OnAdLoaded = report(
      [](IWzInterstitialAdDelegate& d, const std::string& id) { d.InterstitialAdLoaded(kInterstitialNetwork, id); });
  ad->OnAdFailedToLoad = [this, placement](const std::string& message) {
    --mInterstitialUnderHandlingIdsCount;
    // The object is the main thread's: it goes there, with the report.
    OrvoAdsMainThreadDispatcher::Enqueue([this, placement, message] {
      DropInterstitial(placement);
      if (auto* delegate = InterstitialDelegate())
        delegate->InterstitialAdFailToLoad(kInterstitialNetwork, placement, message);
    });
  };
  ad->OnAdOpening = report([](IWzInterstitialAdDelegate& d, const std::string& id) {
    // One opening event stands for both the start and the impression, in that order.
    d.InterstitialAdWillShow(kInterstitialNetwork, id, std::nullopt);
    d.InterstitialAdDidImpression(kInterstitialNetwork, id);
  });
  ad->OnAdClosed = [this, placement] {
    --mInterstitialUnderHandlingIdsCount;
    OrvoAdsMainThreadDispatcher::Enqueue([this, placement] {
      // The ad is dropped before the delegate hears of the close, so the delegate can ask for the
      // same unit again from within that call.
      DropInterstitial(placement);
      if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdDidClose(kInterstitialNetwork, placement);
    });
  };
  ad->OnAdLeavingApplication = report(
      [](IWzInterstitialAdDelegate& d, const std::string& id) { d.InterstitialAdDidClick(kInterstitialNetwork, id); });
  // An ad still held for this unit is destroyed before the new one takes its place; the handlers
  // are already attached when LoadAd runs.
  DropInterstitial(placement);
  mInterstitialAds[placement] = ad;
  ++mInterstitialUnderHandlingIdsCount;
  ad->LoadAd(Request());
  if (auto* delegate = InterstitialDelegate()) delegate->InterstitialAdDidRequest(kInterstitialNetwork, placement);
}

bool OrvoAdAdmobTurk::CanShowInterstitial(const std::string& placement) {
  if (placement.empty()) return false;
  const auto found = mInterstitialAds.find(placement);
  return found != mInterstitialAds.end() && found->second->IsLoaded();
}

void OrvoAdAdmobTurk::ShowInterstitial(const std::string& placement) {
  if (CanShowInterstitial(placement)) {
    // The lookup can't throw, as CanShowInterstitial has just found the unit in the map.
    mInterstitialAds.at(placement)->Show();
    return;
  }
  if (auto* delegate = InterstitialDelegate())
    delegate->InterstitialAdWillShow(kInterstitialNetwork, placement, std::string("not playable"));
}
