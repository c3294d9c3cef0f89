#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "ui/WindowID.h"

namespace Varkel {

class UIWindowBase;

// One entry of the back-navigation stack: the window whose showing hid
// others, and the windows to show again when it closes.
struct NavigationData {
  engine::Ref<UIWindowBase> hideTargetWindow;
  std::vector<WindowID> backShowTargets;
};

}  // namespace Varkel
