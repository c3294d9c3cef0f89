#pragma once

#include <optional>

#include "ui/WindowID.h"

// Where a tutorial step plays, and whether that place can be seen.
//
// A step that points at the main window (its buttons, the board, the
// runway) or tells a story line over it must not start while a window of
// the game covers the main window: its focus hole and hand would sit on a
// target the player cannot reach, and nothing else could be tapped. Steps
// that point into a window of their own (the speed-up window's buttons, the
// supplies window, the quest window, ...) play over that window and are not
// held here, and neither are the event scenes' entry lessons, which start as
// their scene opens.
namespace GuideScreen {

// The step points at the main window or tells its story over it.
bool PlaysOnMainScreen(int guideId);

// The window a step plays in, for the steps inside a window that opens
// without a record of its own (the supplies window, the medal tasks, the
// speed-up window); a lesson resumed after a restart at such a step opens
// it again. Nothing for the other steps.
std::optional<Varkel::WindowID> WindowOf(int guideId);

// The step's target is not there to be tapped: the medal lesson's claim
// step with no task that can be claimed. Its hole would sit on a button
// that does nothing, and nothing else could be tapped; the lesson goes on
// without it.
bool HasNothingToTap(int guideId);

// The main window (or an event's) is up, nothing covers it now and nothing
// is about to: no window is
// up over it (the tutorial overlay itself aside), no pop-up waits in the
// window queue, and the main window owes no new-plane or level-up window.
bool MainScreenIsFree();

}  // namespace GuideScreen
