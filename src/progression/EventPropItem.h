#pragma once

#include "ui/ItemViewBase.h"

// The event boards' upgrade holder: the card object under the newer
// generation, the equipment (the main window puts the equipment item inside)
// under the older one. The main board has neither and hides it.
class EventPropItem : public ItemViewBase {
 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
};
