/*
 * Carries a rewarded video from request to answer. ShowVideo stores the callback and the place,
 * then hands over to OrvoVideoAdsHelper, whose reports come back through the two handlers set in
 * the constructor. The finish handler takes the stored callback and place out before it calls the
 * feature, so the feature may ask for its next video from inside the answer. An editor run skips
 * the helper and goes straight to the finish handler.
 */
#include "ads/VideoAdsManager.h"

#include "ads/AdScreenMark.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/BuilderTypeName.h"
#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "ads/OrvoVideoAdsConfig.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "board/AppRun.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "foundation/GameEnvironment.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "online/FacebookLogger.h"
#include "online/QoEventHelper.h"
#include "online/RemoteDataManager.h"
#include "ui/SoundManager.h"

namespace {

// Every place shares one list of the mediation.
constexpr const char* kPlacementKey = "global";

// The daily count at which the social network hears of it: 5, then every
// ten up to 50.
bool IsDailyWatchMilestone(std::int32_t count) { return count == 5 || (count % 10 == 0 && count > 0 && count <= 50); }

}  // namespace

VideoAdsManager::VideoAdsManager() { InitVideoBuilder(); }

std::string VideoAdsManager::PlaceName(AdPlaceName place) {
  switch (place) {
    case AdPlaceName::loading: return "loading";
    case AdPlaceName::free_bonus: return "free_bonus";
    case AdPlaceName::free_upgrade: return "free_upgrade";
    case AdPlaceName::free_plane: return "free_plane";
    case AdPlaceName::spin: return "spin";
    case AdPlaceName::offline: return "offline";
    case AdPlaceName::speed_up: return "speed_up";
    case AdPlaceName::free_diamond_shop: return "free_diamond_shop";
    case AdPlaceName::airdrop: return "airdrop";
    // Leaves the switch instead of returning, so a value outside the enumerators also ends as
    // "unknown".
    case AdPlaceName::unknown: break;
  }
  return "unknown";
}

void VideoAdsManager::InitVideoBuilder() {
  OrvoVideoAdsHelper& facade = OrvoVideoAdsHelper::Instance();
  // Without a registered name no builder is initialized here, but the handlers below are still
  // set.
  if (const auto name = RegisteredBuilderTypeName(OrvoAdsTypeRegistry::kVideoBuilderTypeName)) {
    facade.InitializeBuilder(*name);
  }
  // The handlers capture nothing and look the singleton up when a report arrives, so setting them
  // needs no Instance() call while the constructor is still running.
  facade.SetVideoWillPlayHandler(
      [](OrvoVideoAdType platform, const std::string& placementId, const std::optional<std::string>& error) {
        VideoAdsManager::Instance().VideoWillPlayHandler(platform, placementId, error);
      });
  facade.SetVideoDidFinishHandler([](OrvoVideoAdType platform, const std::string& placementId, bool hasReward) {
    VideoAdsManager::Instance().VideoDidFinishHandler(platform, placementId, hasReward);
  });
}

void VideoAdsManager::StartVideo(const std::optional<std::string>& adsConfigStr) {
  if (!adsConfigStr || adsConfigStr->empty()) {
    OrvoVideoAdsHelper::Instance().StartVideo(std::nullopt);
    return;
  }
  const auto config = OrvoVideoAdsConfig::Parse(*adsConfigStr);
  if (!config) {
    engine::Log::Error("the server's video configuration does not read; rewarded videos start with the saved one");
    OrvoVideoAdsHelper::Instance().StartVideo(std::nullopt);
    return;
  }
  OrvoVideoInitializationModel model = OrvoVideoAdConfigConvert::toInitializationModel(*config);
  // Set after the conversion, so the remote weight replaces whatever the converted model held.
  model.internalEventPercentage = RemoteDataManager::Instance().QoAdsInternalWeight;
  OrvoVideoAdsHelper::Instance().StartVideo(model);
}

bool VideoAdsManager::CanShowVideoAd(AdPlaceName place, bool isLogEvent) const {
  if (GameEnvironment::IsEditorRun()) return true;
  return OrvoVideoAdsHelper::Instance().IsVideoReady(kPlacementKey, PlaceName(place), isLogEvent);
}

void VideoAdsManager::ShowVideo(AdCallback adCallback, AdPlaceName place, VideoPlayEvent onVideoPlayEvent) {
  curShowingVideoPlace = PlaceName(place);
  rewardVideoCallback = std::move(adCallback);
  if (GameEnvironment::IsEditorRun()) {
    // Its show time is nought, not the seconds since an older show.
    beginTime = Varkel::TimeUtils::GetCurrentUTSeconds();
    // The finish handler runs inside this call: the caller has its answer before ShowVideo
    // returns. LogEvent is skipped, so the watch counts stay as they were.
    VideoDidFinishHandler(OrvoVideoAdType::count, kEditorPlacementId, true);
    return;
  }
  if (!CanShowVideoAd(AdPlaceName::unknown, false)) return;
  // The desktop stands in for the phone: the ad's screen pauses the app, and
  // that pause is not the player leaving.
  AdScreenMark::ShowAsked();
  SoundManager::Instance().ChangeTmpMusicState(false);
  beginTime = Varkel::TimeUtils::GetCurrentUTSeconds();
  // Comes before PlayVideo because LogEvent names the ad on top of the ready list, which playing
  // may use up. The watch counts therefore rise at the request, not at the finish.
  LogEvent(place, onVideoPlayEvent);
  // The place goes first and the list key second, the reverse of IsVideoReady. Both are strings,
  // so the compiler would not notice a swap.
  OrvoVideoAdsHelper::Instance().PlayVideo(PlaceName(place), kPlacementKey);
}

void VideoAdsManager::LogEvent(AdPlaceName place, const VideoPlayEvent& onVideoPlayEvent) {
  const auto top = KvRewardVideoManager::Instance().GetTopPriorityReadyAds(kPlacementKey);
  // With no ready ad there is no network to name: no count moves and the play event is not told.
  if (!top) return;
  const std::string network = OrvoAdNetworkNames::Of(top->platform);
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetWatchVideoTotal(saved.WatchVideoTotal() + 1);
  EventLogger::LogEventByScene("video_impression", "action", network + "_" + top->placementId);
  if (onVideoPlayEvent) onVideoPlayEvent(network, top->placementId);
  QoEventHelper::TrackVideoEvent(network, place, top->placementId);
  const std::int32_t today = saved.UserWatchVideoTimes() + 1;
  saved.SetUserWatchVideoTimes(today);
  // Tests the count with this video included: a saved 9 becomes 10 and sends
  // "daily_watch_video_10", while 11 sends nothing.
  if (IsDailyWatchMilestone(today)) FacebookLogger::LogFBEventValue("daily_watch_video_" + std::to_string(today));
}

void VideoAdsManager::VideoWillPlayHandler(OrvoVideoAdType /*platform*/, const std::string& /*placementId*/,
                                           const std::optional<std::string>& errorMsg) {
  // No error, or an empty one, means the video started: the music stays muted and the ad mark
  // stays until the finish report.
  if (!errorMsg || errorMsg->empty()) return;
  SoundManager::Instance().ChangeTmpMusicState(true);
  AdScreenMark::NothingShowed();
}

void VideoAdsManager::VideoDidFinishHandler(OrvoVideoAdType platform, const std::string& placementId,
                                            bool hasReward) {
  // Music and ad mark come back before the callback runs; done after it, they would undo the mute
  // and the mark of a show the callback started.
  SoundManager::Instance().ChangeTmpMusicState(true);
  AdScreenMark::ShowEnded();
  const std::string place = curShowingVideoPlace.value_or("");
  // Answered at most once; a callback that starts another show stores its own.
  AdCallback callback = std::exchange(rewardVideoCallback, nullptr);
  // Cleared before the callback for the same reason: a later reset would wipe the new show's
  // place.
  curShowingVideoPlace.reset();
  if (hasReward) {
    LogFinishEvent(platform, placementId);
    GameStateManager& state = GameStateManager::Instance();
    // Listeners hear of a rewarded video before the caller does, even when no callback is stored.
    if (!state.OnWatchedAdAction.Empty()) state.OnWatchedAdAction.Invoke();
    if (callback) {
      // Set first so that the callback can read CurrentAdsShowTime for this video: asked at second
      // 100 and finished at 130 gives 30.
      currentAdsShowTime = static_cast<double>(Varkel::TimeUtils::GetCurrentUTSeconds() - beginTime);
      callback(AdResult::AD_SUCCESS, platform, place, placementId);
    }
  } else if (callback) {
    callback(AdResult::AD_FAILED, platform, place, placementId);
  }
}

void VideoAdsManager::LogFinishEvent(OrvoVideoAdType platform, const std::string& placementId) {
  if (RemoteDataManager::Instance().IsInHighEcpmList(placementId)) {
    AppsFlyerLogger::TrackHighEcpmAds(placementId);
    FacebookLogger::HighEcpmAds(placementId);
  }
  FacebookLogger::WatchVideo(OrvoAdNetworkNames::Of(platform));
  AppsFlyerLogger::TrackEvent("play_video_platform", "action", "1");
  AppsFlyerLogger::TrackVideoEvent();
  if (CommonDataManager::Instance().VersionCode() != AppRun::AppVersion()) {
    EventLogger::LogEventByScene("updateuser_watch_video", "action", "times");
  }
}
