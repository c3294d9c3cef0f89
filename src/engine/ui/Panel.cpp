/*
 * Works out a panel's effective alpha and clipping by walking up the chain of ParentPanel, and
 * reads its settings from JSON.
 */
#include "engine/ui/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

namespace engine {

float Panel::FinalAlpha() const {
  float alpha = alpha_;
  // Fades multiply: 0.5 inside 0.5 gives 0.25.
  for (const Panel* p = ParentPanel(); p; p = p->ParentPanel()) alpha *= p->alpha_;
  return alpha;
}

Rect Panel::FinalClipRegion() const {
  const Rect base = BaseClipRegion();
  return {base.xMin + clipOffset_.x, base.yMin + clipOffset_.y, base.xMax + clipOffset_.x, base.yMax + clipOffset_.y};
}

bool Panel::IsVisibleAt(Vec2 worldPoint) const {
  for (const Panel* p = this; p; p = p->ParentPanel()) {
    // Each clip rectangle is in its own panel's local space, so the point is converted anew for
    // each panel.
    if (p->HasClip() && !p->FinalClipRegion().Contains(p->transform().InverseTransformPoint(worldPoint))) return false;
  }
  return true;
}

Panel* Panel::ParentPanel() const {
  const GameObject* parent = gameObject().Parent();
  // Starts at the parent object because Of also searches the object it is given.
  return parent ? Of(*parent) : nullptr;
}

Panel* Panel::Of(const GameObject& object) { return object.GetComponentInParent<Panel>(); }

void Panel::ReadProperties(const Json& props) {
  props::Read(props, "depth", depth_);
  props::Read(props, "sortingOrder", sortingOrder_);
  props::Read(props, "alpha", alpha_);
  Vec2 clipCenter{}, clipSize{};
  const bool hasCenter = props::Read(props, "clipCenter", clipCenter);
  // Either property alone sets a clip, with the other left at zero; with neither, the present clip
  // stays.
  if (props::Read(props, "clipSize", clipSize) || hasCenter) SetClip(clipCenter, clipSize);
  props::Read(props, "clipOffset", clipOffset_);
}

}  // namespace engine
