#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "ui/WindowID.h"

namespace Varkel {

// Which object template each window is built from, and which windows wait in
// the pop-up queue instead of showing at once. Filled on first use.
class UIResourceDefine {
 public:
  // Window id to template name, in the order the window manager lists the ids
  // it accepts. WindowID_Invaild and WindowID_FreeBonusBoxView have no entry.
  static const engine::OrderedMap<WindowID, std::string>& WindowTemplateNames();
  // The template name of a window, or null when the id has none.
  static const std::string* TemplateName(WindowID id);
  // The ids whose show requests enter the first-in first-out window queue.
  static const std::vector<WindowID>& PopUpWindowList();
};

}  // namespace Varkel
