#include "ads/VideoAdsManager.h"

#include "board/GameStateManager.h"
#include "engine/routine/MainThread.h"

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
    case AdPlaceName::unknown: break;
  }
  return "unknown";
}

void VideoAdsManager::StartVideo(const std::optional<std::string>& /*configuration*/) { started = true; }

bool VideoAdsManager::CanShowVideoAd(AdPlaceName place, bool /*isLogEvent*/) const {
  const auto found = readyPlaces.find(place);
  return found != readyPlaces.end() && found->second;
}

void VideoAdsManager::ShowVideo(AdCallback adCallback, AdPlaceName place,
                                std::function<void(const std::string&, const std::string&)> onVideoPlayEvent) {
  shownPlaces.push_back(place);
  if (!CanShowVideoAd(place, false)) {
    if (adCallback) {
      engine::MainThread::Post([adCallback = std::move(adCallback)] { adCallback(AdResult::AD_FAILED, 0, "", ""); });
    }
    return;
  }
  // A video that never starts reports nothing at all.
  if (!scriptedResult) return;
  if (onVideoPlayEvent) onVideoPlayEvent(std::to_string(SCRIPTED_NETWORK), SCRIPTED_PLACEMENT);
  currentAdsShowTime = scriptedShowTime;
  if (!adCallback) return;
  std::function<void()> answer = [adCallback = std::move(adCallback), result = *scriptedResult, name = PlaceName(place)] {
    adCallback(result, SCRIPTED_NETWORK, name, SCRIPTED_PLACEMENT);
  };
  if (holdAnswers) {
    heldAnswers.push_back(std::move(answer));
  } else {
    engine::MainThread::Post(std::move(answer));
  }
}

void VideoAdsManager::AnswerHeldForTesting() {
  for (auto& answer : heldAnswers) engine::MainThread::Post(std::move(answer));
  heldAnswers.clear();
}

void VideoAdsManager::VideoDidFinishHandler() {
  GameStateManager::Instance().OnWatchedAdAction.Invoke();
}
