#pragma once

#include <cstdint>
#include <string>

#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "ui/BaseWindowContextData.h"

// What a rewarded offer hands the ad loading window (window 13) when no video
// was ready: its own callback, place and start action, which the window
// passes to VideoAdsManager::ShowVideo once a video is ready.
class AdLoadingModel : public BaseWindowContextData {
 public:
  AdLoadingModel(VideoAdsManager::AdCallback adCallback, AdPlaceName adPlace,
                 VideoAdsManager::VideoPlayEvent videoStartAction)
      : adCallback(std::move(adCallback)), adPlace(adPlace), videoStartAction(std::move(videoStartAction)) {}
  // A show for no place in particular, without a start action.
  explicit AdLoadingModel(VideoAdsManager::AdCallback adCallback) : adCallback(std::move(adCallback)) {}

  VideoAdsManager::AdCallback adCallback;
  AdPlaceName adPlace = AdPlaceName::unknown;
  VideoAdsManager::VideoPlayEvent videoStartAction;
  // Seconds of polling after the first half second.
  std::int32_t waiting_time = 5;
  std::string loading_msg = "waiting is worth";
  // Kept with the record; the window says so with its own toast.
  std::string sorry_msg = "sorry no ad";
};
