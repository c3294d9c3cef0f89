#pragma once

#include "quests/QuestHudButton.h"

// The quest button of the main window in the medal-system generation: shown
// from main-board plane level 10, with its red dot while a daily task or an
// achievement can be claimed; it opens the quest window.
// Parts by name below it: "_TaskBtnScale" (with a scale tween), "_TaskBtn",
// "_TaskMsg" (the red dot).
class MSTaskButton : public QuestHudButton {
 public:
  static constexpr int SHOW_LEVEL = 10;

  MSTaskButton() : QuestHudButton("_TaskBtnScale", "_TaskBtn", "_TaskMsg") {}

 protected:
  bool ButtonShown() const override;
  bool DotShown() const override;
};
