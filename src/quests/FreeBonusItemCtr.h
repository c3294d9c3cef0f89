#pragma once

#include "quests/WindowButtonCtr.h"

// Step 21: the tutorial's flying bonus on the main window. Its tap opens
// the bonus window, which ends the step; the controller only points the
// step at the object and takes no gameplay input.
class FreeBonusItemCtr : public WindowButtonCtr {
 public:
  // The name the flying bonus gets when the counter makes it from its
  // template.
  static constexpr const char* FREE_BONUS_ITEM_NAME = "FreeBonusItem(Clone)";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_MainView; }
  const char* TargetName() const override { return FREE_BONUS_ITEM_NAME; }
};
