#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

class Panel;
class ScrollBar;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };

// Scrolls the content of the clipping panel on its object. Dragging on the
// view, or on any object below it that does not drag by itself (a row),
// moves the content; a release keeps it gliding (momentum) and, when the view
// restricts within bounds, springs it back so the content covers the clip
// rectangle (content smaller than the clip sits at its top-left). Moving is
// done by moving the panel's object and shifting its clip offset back, so
// the clip stays where it is. The scroll wheel scrolls too. A disabled view
// takes no drags. Scrolling runs on unscaled time.
class ScrollView : public Component, public PointerHandler {
 public:
  static constexpr float kSpringStrength = 13.0f;
  static constexpr float kMomentumDampening = 9.0f;
  static constexpr float kWheelPixels = 60.0f;

  ScrollView() = default;
  // A copy has no handlers: they belong to the code that added them.
  ScrollView(const ScrollView& other);

  ScrollMovement Movement() const { return movement_; }
  void SetMovement(ScrollMovement m) { movement_ = m; }
  bool RestrictWithinPanel() const { return restrict_; }
  void SetRestrictWithinPanel(bool on) { restrict_ = on; }
  bool DisableDragIfFits() const { return disableDragIfFits_; }
  void SetDisableDragIfFits(bool on) { disableDragIfFits_ = on; }
  bool MomentumEnabled() const { return momentumEnabled_; }
  void SetMomentumEnabled(bool on) { momentumEnabled_ = on; }
  void SetScrollBar(ScrollBar* bar);

  Panel* GetPanel() const;
  // Moves the content by a distance in the view's parent space (pixels in the UI).
  void MoveRelative(Vec2 delta);
  // Puts the content's top-left corner at the clip's top-left corner.
  void ResetPosition();
  // 0..1 along each axis: 0 shows the content's left / top end, 1 its right /
  // bottom end.
  void SetDragAmount(float x, float y);
  // Moves the content back inside the bounds at once (or springs there).
  void RestrictWithinBounds(bool instant);
  // The content's rectangle and the visible rectangle, in the panel's space.
  std::optional<Rect> ContentBounds() const;
  Rect ClipBounds() const;
  bool ContentFits() const;
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const;
  Vec2 Momentum() const { return momentum_; }
  void StopMoving();

  // After every move of the content.
  Delegate<void()> onMoved;
  Delegate<void()> onDragFinished;

  // movement, restrictWithinPanel, disableDragIfFits, momentum
  void ReadProperties(const Json& props) override;

 protected:
  void LateUpdate() override;

 private:
  void OnPress(bool pressed, const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;
  void OnScroll(float delta) override;
  void OnPressCancelled() override;
  bool TakesDragsFromChildren() const override { return true; }

  Vec2 Axes(Vec2 v) const;
  // The move that brings the content within the clip; zero when it is.
  Vec2 ConstrainOffset() const;
  Vec2 ParentDelta(const PointerInfo& pointer) const;
  void UpdateScrollBar();

  ScrollMovement movement_ = ScrollMovement::Vertical;
  bool restrict_ = true;
  bool disableDragIfFits_ = false;
  bool momentumEnabled_ = true;
  Ref<ScrollBar> scrollBar_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 momentum_{};  // pixels per second
  std::optional<Vec2> springTarget_;
  bool movingBar_ = false;
};

}  // namespace engine
