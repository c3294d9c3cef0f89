/*
 * Works out a collider's shape in local space, from the widget or from its own fields, and carries
 * it into world space for hit tests. The Local methods choose the source on each call, so a fitted
 * collider follows its widget's current size; the World methods and ContainsWorldPoint build on
 * them.
 */
#include "engine/ui/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {

void Collider::SetSize(Vec2 size) {
  size_ = size;
  fitsWidget_ = false;
}

void Collider::SetRadius(float radius) {
  radius_ = radius;
  fitsWidget_ = false;
}

Vec2 Collider::LocalCenter() const {
  if (fitsWidget_) {
    // While fitted to a widget, center_ is ignored.
    if (const Widget* w = gameObject().GetComponent<Widget>()) return w->LocalRect().Center();
  }
  return center_;
}

Vec2 Collider::LocalSize() const {
  if (fitsWidget_) {
    if (const Widget* w = gameObject().GetComponent<Widget>()) return w->Size();
  }
  if (shape_ == ColliderShape::Circle) return {radius_ * 2.0f, radius_ * 2.0f};
  return size_;
}

float Collider::LocalRadius() const {
  if (fitsWidget_) {
    // The largest circle that fits inside the widget: 80 by 50 gives a radius of 25.
    if (const Widget* w = gameObject().GetComponent<Widget>()) return std::min(w->Width(), w->Height()) * 0.5f;
  }
  return radius_;
}

Vec2 Collider::WorldCenter() const { return transform().TransformPoint(LocalCenter()); }

Vec2 Collider::WorldSize() const {
  const Vec2 scale = transform().LossyScale();
  const Vec2 size = LocalSize();
  return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

float Collider::WorldRadius() const {
  const Vec2 scale = transform().LossyScale();
  // A circle stays a circle under uneven scale: radius 25 at scale (2, -3) becomes 75.
  return LocalRadius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rect Collider::WorldBounds() const {
  if (shape_ == ColliderShape::Circle) {
    const float r = WorldRadius();
    return Rect::FromCenter(WorldCenter(), {r * 2.0f, r * 2.0f});
  }
  const Rect local = Rect::FromCenter(LocalCenter(), LocalSize());
  const Transform& t = transform();
  // All four corners are transformed because rotation can make any of them the outermost; a 100 by
  // 100 box turned 45 degrees has bounds about 141 wide.
  const Vec2 first = t.TransformPoint({local.xMin, local.yMin});
  Rect bounds{first.x, first.y, first.x, first.y};
  bounds = bounds.Encapsulate(t.TransformPoint({local.xMin, local.yMax}));
  bounds = bounds.Encapsulate(t.TransformPoint({local.xMax, local.yMax}));
  return bounds.Encapsulate(t.TransformPoint({local.xMax, local.yMin}));
}

bool Collider::ContainsWorldPoint(Vec2 world) const {
  const Vec2 scale = transform().LossyScale();
  // A zero scale leaves no area to hit and cannot be inverted for the box test below.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  if (shape_ == ColliderShape::Circle) return Vec2::Distance(world, WorldCenter()) <= WorldRadius();
  const Vec2 local = transform().InverseTransformPoint(world);
  return Rect::FromCenter(LocalCenter(), LocalSize()).Contains(local);
}

DrawOrderKey Collider::DrawOrder() const {
  if (const Widget* w = gameObject().GetComponent<Widget>()) return w->DrawOrder();
  if (const SortedRenderer* r = gameObject().GetComponent<SortedRenderer>()) return r->DrawOrder();
  return DrawOrderKey::InPanel(Panel::Of(gameObject()), 0, InstanceId());
}

void Collider::ReadProperties(const Json& props) {
  std::string shape;
  if (props::Read(props, "shape", shape)) shape_ = shape == "Circle" ? ColliderShape::Circle : ColliderShape::Box;
  props::Read(props, "center", center_);
  if (props::Read(props, "size", size_)) fitsWidget_ = false;
  if (props::Read(props, "radius", radius_)) fitsWidget_ = false;
  // Read after size and radius, which turn fitting off, so an explicit fitsWidget wins.
  props::Read(props, "fitsWidget", fitsWidget_);
  props::Read(props, "isTrigger", isTrigger_);
}

}  // namespace engine
