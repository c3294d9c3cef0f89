#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/ProgressBar.h"

namespace engine {

// A progress bar the player sets: pressing or dragging on the bar's widget
// (it needs a collider) moves the value to the pointer.
class Slider : public ProgressBar, public PointerHandler {
 private:
  void OnPress(bool pressed, const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;
  void MoveTo(const PointerInfo& pointer);
  // The slider moves with drags itself; an enclosing scroll view keeps still.
  bool ClaimsDrag() const override { return true; }
};

}  // namespace engine
