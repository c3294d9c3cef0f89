#include "ads/VideoAdsManager.h"

#include "board/GameStateManager.h"
#include "engine/routine/MainThread.h"

void VideoAdsManager::StartVideo(const std::optional<std::string>& /*configuration*/) { started = true; }

bool VideoAdsManager::CanShowVideoAd(AdPlaceName /*place*/, bool /*isLogEvent*/) const { return false; }

void VideoAdsManager::ShowVideo(AdCallback adCallback, AdPlaceName /*place*/,
                                std::function<void(const std::string&, const std::string&)> /*onVideoPlayEvent*/) {
  if (!adCallback) return;
  engine::MainThread::Post([adCallback = std::move(adCallback)] { adCallback(AdResult::AD_FAILED, 0, "", ""); });
}

void VideoAdsManager::VideoDidFinishHandler() {
  GameStateManager::Instance().OnWatchedAdAction.Invoke();
}
