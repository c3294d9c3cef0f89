/*
 * Maps each state to its name, which CutScenesView appends to a label key.
 */
#include "quests/CutScenesState.h"

std::string_view CutScenesStateName(CutScenesState state) {
  switch (state) {
    case CutScenesState::SpeedUp:
      return "SpeedUp";
    case CutScenesState::Profit:
      return "Profit";
    case CutScenesState::Box:
      return "Box";
  }
  // Reached only by a value outside the three enumerators, such as a cast 3.
  return "SpeedUp";
}
