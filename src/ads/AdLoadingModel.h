#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "ui/BaseWindowContextData.h"

// What the ad loading window is opened with when no video is ready yet: the
// feature's result and start callbacks and its place; the window waits for a
// video of that place and plays it with them.
class AdLoadingModel : public BaseWindowContextData {
 public:
  using StartCallback = std::function<void(const std::string& network, const std::string& placementId)>;

  AdLoadingModel(VideoAdsManager::AdCallback callback, AdPlaceName place, StartCallback startCallback)
      : adCallback(std::move(callback)), adPlace(place), onVideoStart(std::move(startCallback)) {}

  VideoAdsManager::AdCallback adCallback;
  AdPlaceName adPlace;
  StartCallback onVideoStart;
};
