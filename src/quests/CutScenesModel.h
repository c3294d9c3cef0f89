#pragma once

#include "quests/CutScenesState.h"
#include "ui/BaseWindowContextData.h"

// The opening record of the cut-scene window (WindowID_CutScenesView).
class CutScenesModel : public BaseWindowContextData {
 public:
  explicit CutScenesModel(CutScenesState state) : State(state) {}

  CutScenesState State;
};
