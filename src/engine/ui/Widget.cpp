/*
 * Holds the geometry, colour and draw order shared by widgets. Size changes made here go through
 * SetSize, while panel-dependent values are looked up on each call, so they follow a widget that
 * moves to another panel.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resource/Material.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"

namespace engine {

void Widget::SetSize(Vec2 size) {
  size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  // The comparison comes after the clamp, so setting -5 on a width already 0 does not call
  // OnSizeChanged.
  if (size == size_) return;
  size_ = size;
  OnSizeChanged();
}

float Widget::FinalAlpha() const {
  const Panel* panel = GetPanel();
  return color_.a * (panel ? panel->FinalAlpha() : 1.0f);
}

Panel* Widget::GetPanel() const { return Panel::Of(gameObject()); }

Rect Widget::LocalRect() const {
  // With size 100 x 40 and pivot (0.5, 0), the rectangle runs from (-50, 0) to (50, 40).
  const float x = -pivot_.x * size_.x;
  const float y = -pivot_.y * size_.y;
  return {x, y, x + size_.x, y + size_.y};
}

std::array<Vec2, 4> Widget::WorldCorners() const {
  const Rect r = LocalRect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin, r.yMin}), t.TransformPoint({r.xMin, r.yMax}), t.TransformPoint({r.xMax, r.yMax}),
          t.TransformPoint({r.xMax, r.yMin})};
}

DrawOrderKey Widget::DrawOrder() const { return DrawOrderKey::InPanel(GetPanel(), depth_, InstanceId()); }

void Widget::ReadProperties(const Json& props) {
  props::Read(props, "depth", depth_);
  // Starting from the current size lets width and height share one SetSize call, with one clamp
  // and at most one notification.
  Vec2 size = size_;
  props::Read(props, "width", size.x);
  props::Read(props, "height", size.y);
  SetSize(size);
  props::Read(props, "pivot", pivot_);
  props::Read(props, "color", color_);
  // Read after the colour, so a separate alpha replaces the one the colour brought.
  float alpha = color_.a;
  if (props::Read(props, "alpha", alpha)) color_.a = alpha;
  std::string material;
  if (props::Read(props, "material", material)) material_ = Material::Load(material);
}

}  // namespace engine
