#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ColliderShape { Box, Circle };

// The one collider type: the area of an object for hit tests (touches),
// trigger contacts and particle hits. A box or a circle, either fitted to the
// widget on the same object (its rectangle, or a circle inside it) or of a
// given centre and size/radius in the object's local space. The object's world
// scale (and rotation, for boxes) applies. Disabling the component takes it
// out of every test.
class Collider : public Component {
 public:
  ColliderShape Shape() const { return shape_; }
  void SetShape(ColliderShape shape) { shape_ = shape; }

  // Fitted to the widget on this object; without a widget the given
  // geometry is used.
  bool FitsWidget() const { return fitsWidget_; }
  void SetFitsWidget(bool fits) { fitsWidget_ = fits; }
  Vec2 Center() const { return center_; }
  void SetCenter(Vec2 center) { center_ = center; }
  Vec2 Size() const { return size_; }
  // Sets the given box and stops fitting the widget.
  void SetSize(Vec2 size);
  float Radius() const { return radius_; }
  // Sets the given circle radius and stops fitting the widget.
  void SetRadius(float radius);

  // Trigger colliders report contacts instead of blocking; they still take
  // touches.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

  // The geometry in effect, in local space.
  Vec2 LocalCenter() const;
  Vec2 LocalSize() const;
  float LocalRadius() const;

  // World geometry: the centre, the box's size times the world scale (its
  // rotation not applied), the circle's radius times the larger world scale,
  // and the bounding rectangle (rotation applied).
  Vec2 WorldCenter() const;
  Vec2 WorldSize() const;
  float WorldRadius() const;
  Rect WorldBounds() const;
  bool ContainsWorldPoint(Vec2 world) const;

  // Where it stands in the drawing order for hit tests: that of the widget on
  // its object, else that of a renderer on it, else its nearest panel's
  // depth (depth 0 inside that panel).
  DrawOrderKey DrawOrder() const;

  // shape ("Box"/"Circle"), fitsWidget, center, size, radius, isTrigger
  void ReadProperties(const Json& props) override;

 private:
  ColliderShape shape_ = ColliderShape::Box;
  bool fitsWidget_ = true;
  bool isTrigger_ = false;
  Vec2 center_{};
  Vec2 size_{100.0f, 100.0f};
  float radius_ = 50.0f;
};

}  // namespace engine
