#pragma once

#include "quests/WindowButtonCtr.h"

// Step 17: the diamond button of the speed-up window.
class CostDiamondToSpeedUpCtr : public WindowButtonCtr {
 public:
  static constexpr const char* DIAMOND_BTN_NAME = "UpgradeDiamondBtn";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_SpeedUpView; }
  const char* TargetName() const override { return DIAMOND_BTN_NAME; }
};
