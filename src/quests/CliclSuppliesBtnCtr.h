#pragma once

#include "quests/WindowButtonCtr.h"

// Step 48: the supplies button of the main window.
class CliclSuppliesBtnCtr : public WindowButtonCtr {
 public:
  static constexpr const char* SUPPLIES_BTN_NAME = "MedalAndSpuuliesBg";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_MainView; }
  const char* TargetName() const override { return SUPPLIES_BTN_NAME; }
};
