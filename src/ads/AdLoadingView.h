#pragma once

#include <memory>

#include "ads/AdLoadingModel.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "ui/WindowBase.h"

// The ad loading window (window 13): a rewarded offer opens it when no video
// is ready. It shows "Loading" with running dots (on real time), waits half
// a second and then polls the video readiness each frame for the record's
// waiting time (both on scaled game time, so a paused game waits longer).
// A video ready in time is shown for the offer, with the offer's own
// callback; otherwise the toast "No Video, Please Try Later" (unless a toast
// shows) and the offer hears nothing. Either way the window closes at the end
// of that frame. Opening it while it shows is the callers' to prevent
// (GameUIUtils::IsShowWindow(13)).
class AdLoadingView : public WindowBase {
 public:
  static constexpr const char* LOADING_LABEL = "loadingLabel";
  static constexpr const char* LOADING_TEXT = "Loading";
  static constexpr float DOT_SECONDS = 0.3f;
  static constexpr float FIRST_WAIT_SECONDS = 0.5f;

  using WindowBase::CloseWindow;
  // Closes window 13; a button may call it.
  void CloseWindow(engine::GameObject* pressed);

  const AdLoadingModel* LoadingModel() const { return loadingModel.get(); }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  void InitView();
  engine::Routine LoadTextAnimation();
  engine::Routine StartLoading(float waitingTime);
  void ShowAd();
  void ShowNoAdView();
  engine::Routine DelayCloseWindow(float delay);
  void SetLabel(const std::string& text);

  engine::Ref<engine::Label> loadingLabel;
  engine::RoutineHandle loadingRoutine;
  engine::RoutineHandle textAnimationRoutine;
  std::shared_ptr<AdLoadingModel> loadingModel;
  const engine::WaitForSeconds waitPoit5Seconds{FIRST_WAIT_SECONDS};
};
