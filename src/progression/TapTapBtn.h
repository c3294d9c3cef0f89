#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/ItemViewBase.h"

// The speed-up button of the bottom bar: shown once the bottom bar is open;
// while a speed-up runs it shows the time left (mm:ss) in place of its
// picture and the music plays the speed-up loop. A tap ends the tutorial's
// speed-up step and opens the speed-up window; it plays no click, the window
// has its own sound.
class TapTapBtn : public ItemViewBase {
 public:
  void OnClickSpeedUp();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateVisibility();
  void ShowRunning();
  void HideRunning();
  void UpdateTime();

  engine::Ref<engine::GameObject> _AdButton;
  engine::Ref<engine::Label> _AdTimeLabel;
  engine::Ref<engine::Label> _SpeedUpLabel;
  engine::Ref<engine::GameObject> _SpeedSprite;
};
