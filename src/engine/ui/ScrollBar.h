#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Widget;

// A scroll view's position indicator: a thumb widget inside the bar's own
// widget, as long as the visible part of the content (size 0..1) and placed
// by the value (0 at the top or left, 1 at the bottom or right). Dragging on
// the bar moves the value and with it the view.
class ScrollBar : public Component, public PointerHandler {
 public:
  ScrollBar() = default;
  // A copy has no change handlers: they belong to the code that added them.
  ScrollBar(const ScrollBar& other);

  float Value() const { return value_; }
  void SetValue(float value);
  float BarSize() const { return size_; }
  void SetBarSize(float size);
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  void SetThumb(Widget* thumb);

  Delegate<void(float)> onChange;

  // value, barSize, vertical
  void ReadProperties(const Json& props) override;

 private:
  void OnPress(bool pressed, const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;
  bool ClaimsDrag() const override { return true; }
  void MoveTo(const PointerInfo& pointer);
  void Show();

  float value_ = 0.0f;
  float size_ = 1.0f;
  bool vertical_ = true;
  Ref<Widget> thumb_;
};

}  // namespace engine
