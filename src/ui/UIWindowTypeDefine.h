#pragma once

#include "ui/WindowCoreData.h"
#include "ui/WindowID.h"

namespace Varkel {

// The layer of every window, in one place. A window template may name its
// type (`_WindowType`); one that does not takes it from here, and the shipped
// templates are checked against this table.
//  - Normal: the main boards' own screens (main window, its background, the
//    event main window).
//  - Fixed: screens above the boards that never count as the current window
//    and never as a pop-up: the splash (above the main window), the toast and
//    the loading windows, the coin and diamond showers, the native-ad frame
//    and the idle hint. The manager leaves the sorting orders of Fixed
//    windows as their templates set them: the splash carries 900, so it
//    covers pop-ups opened while the game loads, and the loading windows
//    1000 and the toast 1100, so they draw above everything ordinary.
//  - PopUp: every other window; each new one draws above the pop-ups shown.
class UIWindowTypeDefine {
 public:
  static UIWindowType DefaultType(WindowID id);
};

}  // namespace Varkel
