#pragma once

#include "quests/QuestHudButton.h"

// The quest button of the main window on stores first installed before the
// medal system: shown from main-board plane level 8, with its red dot while
// quests can be claimed; it opens the legacy quest window.
// Parts by name below it: "_QuestScale" (with a scale tween), "_QuestBtn",
// "_QuestMsg" (the red dot).
class QuestContent : public QuestHudButton {
 public:
  static constexpr int SHOW_LEVEL = 8;

  QuestContent() : QuestHudButton("_QuestScale", "_QuestBtn", "_QuestMsg") {}

 protected:
  bool ButtonShown() const override;
  bool DotShown() const override;
  void OnClicked() override;
};
