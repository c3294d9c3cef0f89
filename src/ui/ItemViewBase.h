#pragma once

#include "ui/ItemBase.h"

// An item like ItemBase that also stops its timed routines when destroyed.
class ItemViewBase : public ItemBase {
 private:
  void AfterItemDestroy() final { StopAllRoutines(); }
};
