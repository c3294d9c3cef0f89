#pragma once

#include <functional>
#include <string>

#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"

// The video button of a reward: a video ready for the place plays at once;
// otherwise the ad loading window waits for one (unless it is already up).
namespace video_or_ad_loading {

using StartHandler = std::function<void(const std::string& platform, const std::string& placementId)>;

void Show(AdPlaceName place, VideoAdsManager::AdCallback onResult, StartHandler onStart);

}  // namespace video_or_ad_loading
