#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "ui/ItemViewBase.h"

// The user level and its experience on the main window: the level icon's
// number ("LevelLabel") and a bar ("LevelSlider") that glides 0.02 a frame
// towards the experience fraction. After a level-up the target drops, so the
// bar runs on to full and then restarts at the new fraction. The target
// changes only when the experience star lands (CMD_EXP_CHANGED), the level
// number when the level-up window is asked for, and the top-level marker
// ("MaxLevelExp") when that window closes.
class ExpSlider : public ItemViewBase {
 public:
  static constexpr float SLIDER_ADD_VALUE = 0.02f;

  float SliderValue() const { return sliderValue; }
  float BarValue() const;
  void UpdateExpValue();
  void UpdateLevelLabel();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  float CurrentFraction() const;
  void ShowMaxLevel();

  engine::Ref<engine::Label> _LevelLabel;
  engine::Ref<engine::ProgressBar> _LevelSlider;
  engine::Ref<engine::GameObject> _MaxLevelExp;
  float sliderValue = 0.0f;
  bool started = false;
};
