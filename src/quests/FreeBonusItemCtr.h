#pragma once

#include "quests/WindowButtonCtr.h"

// Step 21: the tutorial's flying bonus on the main window. Its tap opens
// the bonus window, which ends the step; the controller only points the
// step at the object and takes no gameplay input.
//
// The tutorial's bonus crosses the screen once on its own before it stops
// and can be tapped. The step's hole and hand are placed where the target
// stands when the step shows, so the step waits for the end of that flight:
// a player who reads the story line quickly would otherwise be shown a
// point the bonus has already left.
class FreeBonusItemCtr : public WindowButtonCtr {
 public:
  // The name the flying bonus gets when the counter makes it from its
  // template.
  static constexpr const char* FREE_BONUS_ITEM_NAME = "FreeBonusItem(Clone)";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_MainView; }
  const char* TargetName() const override { return FREE_BONUS_ITEM_NAME; }
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
};
