/*
 * Turns presses and drags into values by taking the pointer into the bar widget's local space;
 * SetValue then snaps, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace engine {

void Slider::OnPress(bool pressed, const PointerInfo& pointer) {
  if (pressed) MoveTo(pointer);
}

void Slider::OnDrag(const PointerInfo& pointer) { MoveTo(pointer); }

void Slider::MoveTo(const PointerInfo& pointer) {
  const Widget* bar = BarWidget();
  if (!bar) return;
  SetValue(ValueAtLocal(bar->transform().InverseTransformPoint(pointer.world)));
}

}  // namespace engine
