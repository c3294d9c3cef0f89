#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// What the cut-scene window announces: a speed boost, coins or a box.
enum class CutScenesState : std::int32_t { SpeedUp = 0, Profit = 1, Box = 2 };

// The opening record of the cut-scene window (WindowID_CutScenesView).
class CutScenesModel : public BaseWindowContextData {
 public:
  explicit CutScenesModel(CutScenesState state) : State(state) {}

  CutScenesState State;
};
