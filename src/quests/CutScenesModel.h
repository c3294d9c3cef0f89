#pragma once

#include "quests/CutScenesState.h"
#include "ui/BaseWindowContextData.h"

// The open record of the cut scene window.
class CutScenesModel : public BaseWindowContextData {
 public:
  explicit CutScenesModel(CutScenesState state) : State(state) {}

  CutScenesState State;
};
