#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "ui/BaseWindowContextData.h"

// The opening record of the ad loading window (WindowID_AdLoadingView): the
// offer's result callback, its place and the start callback, for the video
// the window waits for.
class AdLoadingModel : public BaseWindowContextData {
 public:
  using VideoStartAction = std::function<void(const std::string& network, const std::string& placementId)>;

  AdLoadingModel(VideoAdsManager::AdCallback callback, AdPlaceName place, VideoStartAction startAction)
      : adCallback(std::move(callback)), adPlace(place), videoStartAction(std::move(startAction)) {}
  explicit AdLoadingModel(VideoAdsManager::AdCallback callback) : adCallback(std::move(callback)) {}

  VideoAdsManager::AdCallback adCallback;
  AdPlaceName adPlace = AdPlaceName::unknown;
  VideoStartAction videoStartAction;
  std::int32_t waiting_time = 5;
  std::string loading_msg = "waiting is worth";
  std::string sorry_msg = "sorry no ad";
};
