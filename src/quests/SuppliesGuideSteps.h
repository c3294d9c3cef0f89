#pragma once

// The steps of the supplies lesson that the supplies window and its box
// cards end: the lesson itself (its current step: the daily box's claim,
// the card tab) and the step of the supplies button, which the window's
// opening ends.
namespace supplies_guide {

inline constexpr int SUPPLIES_INTRO = 47;
inline constexpr int SUPPLIES_BUTTON = 48;

}  // namespace supplies_guide
