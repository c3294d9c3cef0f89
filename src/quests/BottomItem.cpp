/*
 * Shows or hides a tab's lock and remembers the state.
 */
#include "quests/BottomItem.h"

#include "engine/ui/Props.h"
#include "ui/WidgetParts.h"

namespace UI::View::Activity {

void BottomItem::SetLocked(bool locked) {
  if (_lockedStatusObj.IsNull()) _lockedStatusObj = widgets::Object(transform(), "_lockedStatusObj");
  widgets::Show(_lockedStatusObj, locked);
  _locked = locked;
}

// Only stores the value; Start passes it to SetLocked, which updates the lock object.
void BottomItem::ReadProperties(const engine::Json& props) { engine::props::Read(props, "locked", _locked); }

}  // namespace UI::View::Activity
