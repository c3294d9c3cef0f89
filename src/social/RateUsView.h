#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "ui/WindowBase.h"

// Asks the player to rate the game (WindowID_RateUsView, a queued pop-up of
// the main window). OK opens the store page and earns 10 diamonds, paid by
// the diamond shower once this window is gone; the close button earns
// nothing. Its end always posts CMD_CLOSE_RATE_US_VIEW, on which the main
// window goes on with its start-up checks.
//
// Opening: the window fades in, then the text and the diamond, then the
// stars pop one after another, then the OK and the close button.
// Objects by name: "Mask" (background texture), "OkButton", "CloseButton",
// "DesLabel", "Diamond", "Stars" (the stars below it), "Particle",
// "FreeUpGrade", "RateBtnAnim", "CloseBtnAnim".
class RateUsView : public WindowBase {
 public:
  static constexpr int REWARD_DIAMONDS = 10;

  void ClickOk();
  void CloseView();
  void CloseWindow();
  static void PlayNext(engine::TweenComponent& current, engine::TweenComponent& next);

  bool IsShouldReward() const { return isShouldReward; }
  const std::vector<engine::Ref<engine::TweenScale>>& StarTweens() const { return starTweens; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  void ShowOpenWindowAnima() override;

 private:
  bool isShouldReward = false;
  std::vector<engine::Ref<engine::TweenScale>> starTweens;
};
