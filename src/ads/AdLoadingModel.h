#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "ui/BaseWindowContextData.h"

// What an offer hands the ad loading window when no video is ready: its
// result callback, its place and its play notification; the window waits
// for a video of that place and plays it with them.
class AdLoadingModel : public BaseWindowContextData {
 public:
  using VideoStartAction = VideoAdsManager::VideoPlayEvent;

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
