/*
 * Routes a reward's video request either straight to the player or to the loading window, handing
 * both callbacks to whichever takes it.
 */
#include "rewards/VideoOrAdLoading.h"

#include <memory>
#include <utility>

#include "ads/AdLoadingModel.h"
#include "ui/GameUIUtils.h"

namespace video_or_ad_loading {

void Show(AdPlaceName place, VideoAdsManager::AdCallback onResult, StartHandler onStart) {
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(place, true)) {
    videos.ShowVideo(std::move(onResult), place, std::move(onStart));
    return;
  }
  using Varkel::WindowID;
  // With the window already up, this request ends here and its callbacks are dropped uncalled.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) return;
  GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                            std::make_shared<AdLoadingModel>(std::move(onResult), place, std::move(onStart)));
}

}  // namespace video_or_ad_loading
