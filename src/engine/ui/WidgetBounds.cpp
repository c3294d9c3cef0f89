/*
 * Gathers the corners of enabled widgets, carried through world space into the target's space,
 * into one growing box that starts at the first corner, not at the origin.
 */
#include "engine/ui/WidgetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

std::optional<Rect> WidgetBounds::Of(const GameObject& content, const Transform& relativeTo) {
  std::optional<Rect> bounds;
  for (const Widget* w : content.GetComponentsInChildren<Widget>()) {
    if (!w->Enabled()) continue;
    for (Vec2 corner : w->WorldCorners()) {
      const Vec2 p = relativeTo.InverseTransformPoint(corner);
      bounds = bounds ? bounds->Encapsulate(p) : Rect{p.x, p.y, p.x, p.y};
    }
  }
  return bounds;
}

}  // namespace engine
