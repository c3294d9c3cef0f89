/*
 * Waits a limited time for a rewarded video and then passes control on. InitWindow settles which
 * record to use, and InitView starts two routines side by side: one animates the label, the other
 * polls VideoAdsManager. The polling ends in ShowAd or ShowNoAdView, which both schedule
 * DelayCloseWindow. The animation has no end of its own and runs until OnDestroyWindow stops the
 * routines.
 */
#include "ads/AdLoadingView.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

using Varkel::WindowID;

void AdLoadingView::CloseWindow(engine::GameObject* /*pressed*/) { GameUIUtils::OnCloseWindow(WindowID::WindowID_AdLoadingView); }

void AdLoadingView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  if (engine::GameObject* label = GetObject(LOADING_LABEL)) loadingLabel = label->GetComponent<engine::Label>();
  if (!contextData) {
    // Without a record the window still waits, with the default five seconds and message, and a
    // ready video plays for the loading place with no callback.
    loadingModel = std::make_shared<AdLoadingModel>(nullptr, AdPlaceName::loading, nullptr);
  } else {
    loadingModel = std::dynamic_pointer_cast<AdLoadingModel>(contextData);
    if (!loadingModel) {
      // A caller's mistake: there is no offer to wait for.
      engine::Log::Error("the ad loading window was opened without an ad loading record; it closes");
      StartRoutine(DelayCloseWindow(0.0f));
      return;
    }
  }
  InitView();
}

void AdLoadingView::InitView() {
  SetLabel(loadingModel->loading_msg);
  if (engine::Label* label = loadingLabel.Get()) label->gameObject().SetActive(true);
  loadingRoutine = StartRoutine(StartLoading(static_cast<float>(loadingModel->waiting_time)));
  textAnimationRoutine = StartRoutine(LoadTextAnimation());
}

void AdLoadingView::OnDestroyWindow() { StopAllRoutines(); }

void AdLoadingView::SetLabel(const std::string& text) {
  if (engine::Label* label = loadingLabel.Get()) label->SetText(text);
}

engine::Routine AdLoadingView::LoadTextAnimation() {
  const std::string loading = engine::Localization::Get(LOADING_TEXT);
  int dots = 0;
  SetLabel(loading);
  for (;;) {
    co_await engine::WaitForSecondsRealtime{DOT_SECONDS};
    // Runs 0, 1, 2, 3 and back to 0: at 3 the next count would be 4, so the dots vanish.
    dots = dots + 1 >= 4 ? 0 : dots + 1;
    SetLabel(loading + std::string(static_cast<std::size_t>(dots), '.'));
  }
}

engine::Routine AdLoadingView::StartLoading(float waitingTime) {
  co_await waitPoit5Seconds;
  for (;;) {
    if (VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::loading, false)) {
      ShowAd();
      co_return;
    }
    co_await engine::NextFrame{};
    waitingTime -= engine::Time::DeltaTime();
    // Time is taken off only after a check and a frame, so even a waiting time of 0 asks for a
    // video once.
    if (waitingTime < 0.0f) {
      ShowNoAdView();
      co_return;
    }
  }
}

// Both ends are reached from the polling routine, which ends right after.
void AdLoadingView::ShowAd() {
  loadingRoutine = {};
  // Scheduled before the show, so the window closes even if the check below refuses the offer's
  // place; the polling asked only about the loading place.
  StartRoutine(DelayCloseWindow(0.0f));
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(loadingModel->adPlace, true)) {
    videos.ShowVideo(loadingModel->adCallback, loadingModel->adPlace, loadingModel->videoStartAction);
  }
}

void AdLoadingView::ShowNoAdView() {
  if (engine::Label* label = loadingLabel.Get()) label->gameObject().SetActive(false);
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_VIDEO));
  }
  loadingRoutine = {};
  StartRoutine(DelayCloseWindow(0.0f));
}

engine::Routine AdLoadingView::DelayCloseWindow(float delay) {
  // denorm_min is the smallest positive float, so only a delay of zero or less takes the
  // end-of-frame path.
  if (delay < std::numeric_limits<float>::denorm_min()) {
    co_await engine::WaitForEndOfFrame{};
  } else {
    co_await engine::WaitForSeconds{delay};
  }
  GameUIUtils::OnCloseWindow(WindowID::WindowID_AdLoadingView);
}
