/*
 * Places a thumb along a bar from a value and a relative size, and turns pointer positions back
 * into values. A press or drag goes through MoveTo to SetValue, which redraws and then notifies
 * onChange, where a scroll view can listen. ReadProperties only fills the fields; a later setter
 * that calls Show displays them.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Widget.h"

namespace engine {

ScrollBar::ScrollBar(const ScrollBar& other)
    : Component(other),
      PointerHandler(other),
      value_(other.value_),
      size_(other.size_),
      vertical_(other.vertical_),
      thumb_(other.thumb_) {}

void ScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  Show();
  onChange.Invoke(value_);
}

void ScrollBar::SetBarSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  Show();
}

void ScrollBar::SetThumb(Widget* thumb) {
  thumb_ = thumb;
  Show();
}

void ScrollBar::Show() {
  Widget* thumb = thumb_.Get();
  const Widget* bar = gameObject().GetComponent<Widget>();
  if (!thumb || !bar) return;
  const Rect r = bar->LocalRect();
  Vec2 center;
  if (vertical_) {
    const float length = r.Height() * size_;
    thumb->SetHeight(length);
    // The centre travels only the length the thumb leaves free. With yMax 100, height 200 and size
    // 0.25 the thumb is 50 long, so value 0.5 puts it at 100 - 25 - 75 = 0.
    center = {r.Center().x, r.yMax - length * 0.5f - value_ * (r.Height() - length)};
  } else {
    const float length = r.Width() * size_;
    thumb->SetWidth(length);
    center = {r.xMin + length * 0.5f + value_ * (r.Width() - length), r.Center().y};
  }
  const Rect t = thumb->LocalRect();
  // Subtracts the world offset from the thumb's origin to its middle, so the middle lands on the
  // target wherever the origin sits. The rectangle is read after resizing because the offset
  // depends on the length.
  thumb->transform().SetWorldPosition(bar->transform().TransformPoint(center) -
                                      (thumb->transform().TransformPoint(t.Center()) - thumb->transform().WorldPosition()));
}

void ScrollBar::MoveTo(const PointerInfo& pointer) {
  const Widget* bar = gameObject().GetComponent<Widget>();
  if (!bar) return;
  const Rect r = bar->LocalRect();
  const Vec2 p = bar->transform().InverseTransformPoint(pointer.world);
  if (vertical_) {
    const float length = r.Height() * size_;
    const float travel = r.Height() - length;
    // Solves Show's formula for the value that centres the thumb on the pointer; SetValue clamps
    // positions past the ends. A thumb that fills the bar has no travel, so the value stays.
    if (travel > 0) SetValue((r.yMax - length * 0.5f - p.y) / travel);
  } else {
    const float length = r.Width() * size_;
    const float travel = r.Width() - length;
    if (travel > 0) SetValue((p.x - r.xMin - length * 0.5f) / travel);
  }
}

void ScrollBar::OnPress(bool pressed, const PointerInfo& pointer) {
  if (pressed) MoveTo(pointer);
}

void ScrollBar::OnDrag(const PointerInfo& pointer) { MoveTo(pointer); }

void ScrollBar::ReadProperties(const Json& props) {
  props::Read(props, "value", value_);
  props::Read(props, "barSize", size_);
  props::Read(props, "vertical", vertical_);
}

}  // namespace engine
