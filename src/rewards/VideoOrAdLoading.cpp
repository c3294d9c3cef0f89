#include "rewards/VideoOrAdLoading.h"

#include <memory>
#include <utility>

#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"

namespace video_or_ad_loading {

void Show(AdPlaceName place, VideoAdsManager::AdCallback onResult, StartHandler onStart) {
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(place, true)) {
    videos.ShowVideo(std::move(onResult), place, std::move(onStart));
    return;
  }
  using Varkel::WindowID;
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) return;
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>("No Video, Please Try Later"));
  }
}

}  // namespace video_or_ad_loading
