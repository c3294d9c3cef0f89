#pragma once

#include "quests/GuideItemCtr.h"
#include "ui/WindowID.h"

// The common part of the steps that ask for a press on a window's button:
// GuideStart points the step at the named object of that window (left as
// the template has it while the window is not there) and the button's own
// window reports the press to the sequencer. These controllers take no
// gameplay input.
class WindowButtonCtr : public GuideItemCtr {
 public:
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;

  // The window and the object name the step points at.
  virtual Varkel::WindowID TargetWindow() const = 0;
  virtual const char* TargetName() const = 0;
};
