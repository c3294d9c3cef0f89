/*
 * Sits between the network adapters and the game for rewarded videos. ConfigVideo and StartRequest
 * set the work dispatcher going, adapter callbacks feed it fills, failures and closes, and
 * PlayVideo asks it for something to show. The stored status, the playing flag and the fill
 * counters are shared by these paths. Most callbacks write the debug log first, then update the
 * dispatcher and report to analytics; starts, closes and status changes also reach the delegate.
 */
#include "ads/KvRewardVideoManager.h"

#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdNetworkNames.h"
#include "engine/time/Time.h"
#include "online/QoEventTracker.h"

namespace {

using QoEventSystem::QoAdFormatNameEnum;
using QoEventSystem::QoEventAdSDKInternalEventEnum;

constexpr QoAdFormatNameEnum kFormat = QoAdFormatNameEnum::video;

QoEventSystem::QoEventTracker& Tracker() { return QoEventSystem::QoEventTracker::Instance(); }
OrvoAdsHelper::DebugEventLogManager& DebugLog() { return OrvoAdsHelper::DebugEventLogManager::Instance(); }

// An empty text counts as no error, so an adapter may report a good start with either none or "".
bool HasError(const std::optional<std::string>& error) { return error && !error->empty(); }

}  // namespace

KvRewardVideoManager::KvRewardVideoManager() { RestartForTests(); }

// Also the constructor's initialiser, so a new field with run state belongs here too, or a restart
// will carry its old value over.
void KvRewardVideoManager::RestartForTests() {
  videoStatus = KvRewardVideoStatus::Loading;
  mCurrentRequestStrategy = std::make_shared<OrvoVideoRequestStrategyByConfigOrder>();
  // The dispatcher shares this strategy object, and Order reads the same one, so both work from
  // one configured order. Replacing only one of them would make the analytics disagree with the
  // requests.
  mWorkDispatcher = std::make_unique<OrvoVideoWorkDispatcher>(mCurrentRequestStrategy);
  mIsFirstConfigVideo = true;
  mISFirstRequest = true;
  mIsPlaying = false;
  mLastBeginPlayingTime = 0.0;
  mTotalFillCount = 0;
  mPlatformsFillCount.clear();
}

void KvRewardVideoManager::ConfigVideo(const OrvoVideoInitializationModel& model) {
  mWorkDispatcher->OnInitializationConfig(&model, this);
  // Each configuration reaches the dispatcher, but the launch event is sent for the first one
  // only.
  if (mIsFirstConfigVideo) {
    mIsFirstConfigVideo = false;
    Tracker().TrackAdSDKLaunchEvent();
  }
}

void KvRewardVideoManager::StartRequest() {
  mWorkDispatcher->RequestVideo(kGlobal, std::nullopt);
  // Later calls still request videos but are not counted as mediation requests; PlayVideo counts
  // its own.
  if (mISFirstRequest) {
    mISFirstRequest = false;
    mMarkMediationRequest(false);
  }
}

void KvRewardVideoManager::PlayVideo(const std::string& placementKey, const std::string& place) {
  const double now = engine::Time::ScaledTime();
  // After a start at 100.0, a play at 103.0 is refused while the flag is set; at 105.0 the gap is
  // exactly 5, so the flag is dropped and the play goes on. This keeps a video whose close never
  // arrives from blocking plays for good.
  if (now - mLastBeginPlayingTime >= kPlayGuardSeconds) {
    mIsPlaying = false;
  } else if (mIsPlaying) {
    DebugLog().LogDebugInfo("unknown", "unknown", OrvoAdsHelper::AdLogStage::PlayFailed, "there is a video playing",
                            true);
    Tracker().TrackTryPlay(kFormat, place, "there's already a video playing");
    WillPlay(OrvoVideoAdType::count, "dummy", "already a playing video");
    return;
  }
  mWorkDispatcher->RequestVideo(kGlobal, std::nullopt);
  // Counts this play as a mediation request, and as a fill too if a video is already cached.
  mMarkMediationRequest(true);
  // Set before the dispatcher is called, so that a failed start reported from inside that call can
  // clear it. Setting it afterwards would mark a failed video as playing.
  mIsPlaying = true;
  if (mWorkDispatcher->PlayVideo(placementKey) != nullptr) {
    mLastBeginPlayingTime = now;
    Tracker().TrackTryPlay(kFormat, place, "ok");
    return;
  }
  // Nothing was started, so the flag is taken back at once and the guard time stays at the last
  // real start.
  mIsPlaying = false;
  Tracker().TrackTryPlay(kFormat, place, "did not find a playable video");
  // The status is refreshed before the error goes out, so a delegate that checks readiness on
  // hearing it sees the new value.
  mUpdateVideoStatus();
  WillPlay(OrvoVideoAdType::count, "dummy", "did not find a playable video");
}

bool KvRewardVideoManager::IsVideoReady(const std::string& place, bool logEvent) {
  // Answers from the stored status, not from the cache; the placement id is looked up for the log
  // event only.
  const bool ready = videoStatus == KvRewardVideoStatus::Ready;
  if (logEvent) Tracker().TrackAdSDKAdStatus(ready, kFormat, place, GetTopPriorityReadyPlacementId(kGlobal));
  return ready;
}

std::optional<OrvoVideoAdCacheItem> KvRewardVideoManager::GetTopPriorityReadyAds(
    const std::string& placementKey) const {
  return mWorkDispatcher->GetTopPriorityReadyVideo(placementKey);
}

std::string KvRewardVideoManager::GetTopPriorityReadyPlacementId(const std::string& placementKey) const {
  const auto item = GetTopPriorityReadyAds(placementKey);
  return item ? item->placementId : "get nothing";
}

void KvRewardVideoManager::videoDidRequest(OrvoVideoAdType platform, const std::string& placementId) {
  DebugLog().videoEvent_didRequest(platform, placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::request, platform, placementId, "");
  mWorkDispatcher->OnRequestBegin(placementId);
}

void KvRewardVideoManager::videoLoaded(OrvoVideoAdType platform, const std::string& placementId) {
  DebugLog().videoEvent_didResponse(platform, placementId, std::nullopt);
  // Counted before the event is sent, so the first fill reports 1. The second fill overall, if it
  // is the first from its network, reports 2 and 1.
  ++mTotalFillCount;
  const int platformFills = ++mPlatformsFillCount[platform];
  Tracker().TrackAdSDKInternalFillEvent(kFormat, OrvoAdNetworkNames::ToAnalytics(platform), kGlobal, placementId,
                                        Order(placementId), mTotalFillCount, platformFills);
  // Must be read before the dispatcher takes in this fill. Only a fill that arrives while the
  // cache is empty counts as a mediation fill; further ones add to the stock without another
  // event.
  const bool hadAny = mWorkDispatcher->VideoCache()->HasCache();
  mWorkDispatcher->OnRequestFinished(platform, placementId, true);
  if (!hadAny) mMarkMediationFill();
  mUpdateVideoStatus();
}

void KvRewardVideoManager::videoDidLoadFailed(OrvoVideoAdType platform, const std::string& placementId,
                                              const std::string& error) {
  DebugLog().videoEvent_didResponse(platform, placementId, error);
  TrackInternal(QoEventAdSDKInternalEventEnum::fill_failed, platform, placementId, error);
  // A failed load adds nothing to show, so the status is not refreshed here.
  mWorkDispatcher->OnRequestFinished(platform, placementId, false, error);
}

void KvRewardVideoManager::videoWillStart(OrvoVideoAdType platform, const std::string& placementId,
                                          const std::optional<std::string>& error) {
  DebugLog().videoEvent_didPlay(platform, placementId, error);
  WillPlay(platform, placementId, error);
  if (HasError(error)) {
    // A start that failed frees the guard at once, so the next play need not wait out the 5
    // seconds.
    mIsPlaying = false;
    mWorkDispatcher->OnVideoPlayFailed(platform, placementId, error);
  }
  TrackInternal(QoEventAdSDKInternalEventEnum::will_play, platform, placementId, error.value_or(""));
}

void KvRewardVideoManager::videoDidImpression(OrvoVideoAdType platform, const std::string& placementId) {
  DebugLog().videoEvent_didImpression(platform, placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::impression, platform, placementId, "");
}

void KvRewardVideoManager::videoClosedWithReward(OrvoVideoAdType platform, const std::string& placementId,
                                                 bool receivedReward) {
  DebugLog().videoEvent_didClose(platform, placementId, receivedReward);
  // Cleared before the delegate is told, so the delegate may start the next video from inside its
  // callback without being refused.
  mIsPlaying = false;
  mWorkDispatcher->OnVideoClose(platform, placementId, receivedReward);
  if (managerDelegate != nullptr) managerDelegate->videoDidFinishedWithPlatform(platform, placementId, receivedReward);
  TrackInternal(QoEventAdSDKInternalEventEnum::close, platform, placementId, receivedReward ? "has reward" : "no reward");
}

void KvRewardVideoManager::videoDidClick(OrvoVideoAdType platform, const std::string& placementId) {
  DebugLog().videoEvent_didClick(platform, placementId);
  TrackInternal(QoEventAdSDKInternalEventEnum::click, platform, placementId, "");
}

void KvRewardVideoManager::mMarkMediationRequest(bool CheckFill) {
  Tracker().TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum::mediation_request, kFormat);
  // A request made at play time can be met from videos loaded earlier, which will send no new fill
  // event, so the fill is marked here.
  if (CheckFill && mWorkDispatcher->VideoCache()->HasCache()) mMarkMediationFill();
}

void KvRewardVideoManager::mMarkMediationFill() {
  Tracker().TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum::mediation_fill, kFormat);
}

void KvRewardVideoManager::mUpdateVideoStatus() {
  // Looks only at the "global" list, whereas the mediation fill checks ask whether the cache holds
  // anything at all.
  videoStatus = mWorkDispatcher->VideoCache()->HasCacheAtPlacementKey(kGlobal) ? KvRewardVideoStatus::Ready
                                                                                : KvRewardVideoStatus::Loading;
  // Sent on each refresh, even when the status has not changed, so the delegate must accept
  // repeats.
  if (managerDelegate != nullptr) managerDelegate->videoDidUpdateStatus(videoStatus);
}

void KvRewardVideoManager::TrackInternal(QoEventSystem::QoEventAdSDKInternalEventEnum event, OrvoVideoAdType platform,
                                  const std::string& placementId, const std::string& message) {
  Tracker().TrackAdSDKInternalEvent(event, kFormat, OrvoAdNetworkNames::ToAnalytics(platform), kGlobal, placementId,
                                    Order(placementId), message);
}

int KvRewardVideoManager::Order(const std::string& placementId) const {
  // Looked up by placement id in the "global" list, whatever placement key the video was played
  // under.
  return mCurrentRequestStrategy->GetPlacementIdOrder(kGlobal, placementId);
}

void KvRewardVideoManager::WillPlay(OrvoVideoAdType platform, const std::string& placementId,
                                    const std::optional<std::string>& error) {
  // With no delegate set, start reports and refusals are dropped here; the log and analytics still
  // have them.
  if (managerDelegate != nullptr) managerDelegate->videoWillStartPlayingWithPlatform(platform, placementId, error);
}
