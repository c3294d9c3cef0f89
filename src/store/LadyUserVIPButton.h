#pragma once

#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

// Two extra entry buttons of the main window for the lady-user kind of
// player: the membership offer and the lady-user offers. They show only once
// CheckLadyUserBtn has found the player to be of that kind 4 s after it
// started; the game never starts it, so the buttons stay as the layout has
// them (hidden).
//
// Objects by name: "_LadyUserVIPBtn", "_LimmittedOfferBtn".
class LadyUserVIPButton : public ItemViewBase {
 public:
  static constexpr float CHECK_DELAY_SECONDS = 4.0f;

  engine::Routine CheckLadyUserBtn();
  void OnClickLadyUserVIPBtn();
  void OnClickLimmittedOfferBtn();

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}
};
