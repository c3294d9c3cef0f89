#include "quests/BottomItem.h"

#include "engine/ui/Props.h"
#include "progression/HudItemParts.h"

namespace UI::View::Activity {

void BottomItem::SetLocked(bool locked) {
  if (_lockedStatusObj.IsNull()) _lockedStatusObj = hud::Object(transform(), "_lockedStatusObj");
  hud::Show(_lockedStatusObj, locked);
  _locked = locked;
}

void BottomItem::ReadProperties(const engine::Json& props) { engine::props::Read(props, "locked", _locked); }

}  // namespace UI::View::Activity
