#pragma once

#include <functional>
#include <optional>

#include "engine/host/SystemScreen.h"

namespace engine {

// The queue of system screens asked for by the platform stand-ins. The host
// takes the next one at the end of the frame in which it was asked for (or
// at the end of the next frame when it was asked for between frames) and
// shows it: OnApplicationPause(true), no game frame while it is up, the
// screen's close, OnApplicationPause(false). Screens asked for together show
// one after the other. Main thread only.
class SystemScreens {
 public:
  static void Show(SystemScreen screen);
  // The host's side.
  static std::optional<SystemScreen> TakeNext();
  static bool HasPending();
  // The screen on show (the host sets it while one is up), for drawing it
  // into a screenshot; none between screens.
  static const SystemScreen* Showing();
  static void SetShowing(const SystemScreen* screen);
  // The hot key of the platform's account screen (F4 in the window): a
  // stand-in that has such a screen sets the action.
  static void SetAccountKeyAction(std::function<void()> action);
  static void PressAccountKey();
  // Drops every pending screen without closing it (a host's tear-down).
  static void Clear();
};

}  // namespace engine
