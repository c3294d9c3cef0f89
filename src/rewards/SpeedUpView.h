#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "engine/routine/Routine.h"
#include "ui/WindowBase.h"

// The speed-up window (WindowID_SpeedUpView), opened from the speed-up
// button: each purchase, by a video or 3 diamonds, adds 150 s to the board's
// speed-up timer (up to 1800 s left), during which income doubles. It shows
// the time left as a count-down and a bar, and three milestone chests
// (SpeedUpRewardItem) that pay coins through the reward window. Closing it
// after a purchase plays the speed-up cut scene.
class SpeedUpView : public WindowBase {
 public:
  static constexpr int SPEED_UP_COST_COUNT = 3;
  static constexpr float SLIDER_ADD_VALUE = 0.02f;
  // The tutorial looks the diamond button up by this name.
  static constexpr const char* DIAMOND_BUTTON = "UpgradeDiamondBtn";
  // The text key of the line under the timer; '#' takes the seconds a video adds.
  static constexpr const char* ADD_TIME_KEY = "SplitStr/SpeedUpView/AddTimeLabel";

  bool ShouldShowCutScene() const { return shouldShowCutScene; }
  float SliderValue() const { return sliderValue; }

  void OnClickWatchAd();
  void OnClickDiamond();
  void OnClickClose();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void ShowOpenWindowAnima() override;

 private:
  void InitView();
  void UpdateTimes();
  void UpdateSlider();
  void PlayVideoInfo(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, const std::string& network, const std::string& name,
                      const std::string& placementId);
  void EarnRewardForGems();
  void OnCostDiamondFail();
  void EarnReward(bool isDiamond);
  engine::Routine CloseAfterTwoFrames();
  // The board's time left, in seconds.
  static std::int32_t LeftTime();

  bool shouldShowCutScene = false;
  float sliderValue = 0.0f;
  bool closing = false;
};
