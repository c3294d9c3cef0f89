#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Rect.h"

namespace engine {

// A drawing group of widgets: every widget draws in its nearest panel (on its
// own object or above it). The panel sets where the group sits in the drawing
// order (sorting order, then depth), fades the group (alpha multiplies its
// widgets' alpha and that of panels below it) and may clip it to a rectangle.
//
// The clip rectangle is given in the panel's local space as a base region
// (centre, size) moved by the clip offset. A scroll view moves the panel's
// object and shifts the clip offset the opposite way, so the visible window
// stays put while the content moves.
class Panel : public Component {
 public:
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // This panel's alpha times that of every panel above it.
  float FinalAlpha() const;

  bool HasClip() const { return clip_.has_value(); }
  void SetClip(Vec2 center, Vec2 size) { clip_ = Rect::FromCenter(center, size); }
  void ClearClip() { clip_.reset(); }
  // The base region (without the offset); an empty rectangle without a clip.
  Rect BaseClipRegion() const { return clip_.value_or(Rect{}); }
  Vec2 ClipOffset() const { return clipOffset_; }
  void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
  // The clip rectangle in the panel's local space: the base region moved by
  // the clip offset.
  Rect FinalClipRegion() const;
  // True when the world point lies inside the clip rectangle of this panel
  // and of every clipping panel above it (always true without clips).
  bool IsVisibleAt(Vec2 worldPoint) const;

  // The nearest panel on the object above this one's (not this one).
  Panel* ParentPanel() const;
  // The nearest panel on `object` or above it.
  static Panel* Of(const GameObject& object);

  DrawOrderKey DrawOrder() const { return DrawOrderKey::InPanel(this, 0, InstanceId()); }

  void ReadProperties(const Json& props) override;

 private:
  int depth_ = 0;
  int sortingOrder_ = 0;
  float alpha_ = 1.0f;
  std::optional<Rect> clip_;
  Vec2 clipOffset_{};
};

}  // namespace engine
