/*
 * Scrolls a panel's content by moving the panel's object and shifting its clip offset the opposite
 * way. Drags, wheel steps, glides, springs and scroll bar changes end in MoveRelative, which also
 * updates the bar and fires onMoved. Input only sets up momentum_ or springTarget_; LateUpdate
 * plays them out while nothing is pressed, the spring first. Bounds are measured in the panel's
 * space, while moves are in its parent's space, so offsets are multiplied by the local scale in
 * between.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/WidgetBounds.h"

namespace engine {
namespace {
constexpr std::pair<ScrollMovement, const char*> kMovements[] = {{ScrollMovement::Horizontal, "Horizontal"},
                                                                 {ScrollMovement::Vertical, "Vertical"},
                                                                 {ScrollMovement::Unrestricted, "Unrestricted"}};
// An exponential approach never quite arrives, so the spring jumps the rest once it is this near.
constexpr float kSettledPixels = 0.5f;
constexpr float kStoppedSpeed = 1.0f;
}  // namespace

// The copy starts at rest and without a scroll bar; it needs its own SetScrollBar call.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      PointerHandler(other),
      movement_(other.movement_),
      restrict_(other.restrict_),
      disableDragIfFits_(other.disableDragIfFits_),
      momentumEnabled_(other.momentumEnabled_) {}

Panel* ScrollView::GetPanel() const { return gameObject().GetComponent<Panel>(); }

Vec2 ScrollView::Axes(Vec2 v) const {
  switch (movement_) {
    case ScrollMovement::Horizontal: return {v.x, 0.0f};
    case ScrollMovement::Vertical: return {0.0f, v.y};
    case ScrollMovement::Unrestricted: return v;
  }
  return v;
}

std::optional<Rect> ScrollView::ContentBounds() const { return WidgetBounds::Of(gameObject(), transform()); }

Rect ScrollView::ClipBounds() const {
  const Panel* panel = GetPanel();
  // Without a panel the clip is an empty rectangle at the origin.
  return panel ? panel->FinalClipRegion() : Rect{};
}

// Only the axes the view can move along count. No content counts as fitting, so with
// disableDragIfFits_ set an empty view ignores drags and the wheel.
bool ScrollView::ContentFits() const {
  const auto content = ContentBounds();
  if (!content) return true;
  const Rect clip = ClipBounds();
  switch (movement_) {
    case ScrollMovement::Horizontal: return content->Width() <= clip.Width();
    case ScrollMovement::Vertical: return content->Height() <= clip.Height();
    case ScrollMovement::Unrestricted: return content->Width() <= clip.Width() && content->Height() <= clip.Height();
  }
  return true;
}

void ScrollView::MoveRelative(Vec2 delta) {
  if (delta == Vec2{}) return;
  transform().SetLocalPosition(transform().LocalPosition() + delta);
  if (Panel* panel = GetPanel()) {
    const Vec2 s = transform().LocalScale();
    // The clip offset is in the panel's own space, so the move is divided by the scale: 30 units
    // at scale 2 shift it by 15. A zero scale would divide by zero and leaves that axis alone.
    panel->SetClipOffset(panel->ClipOffset() - Vec2{s.x != 0 ? delta.x / s.x : 0.0f, s.y != 0 ? delta.y / s.y : 0.0f});
  }
  UpdateScrollBar();
  onMoved.Invoke();
}

Vec2 ScrollView::ConstrainOffset() const {
  const auto found = ContentBounds();
  if (!found) return {};
  const Rect content = *found;
  const Rect clip = ClipBounds();
  Vec2 off{};
  // Short content is pinned to the top, even if it already lies inside the clip. Longer content
  // moves only when a gap shows at one end: with the clip's top at 50 and the content's top at 30,
  // it moves up by 20.
  if (content.Height() <= clip.Height()) {
    off.y = clip.yMax - content.yMax;
  } else if (content.yMax < clip.yMax) {
    off.y = clip.yMax - content.yMax;
  } else if (content.yMin > clip.yMin) {
    off.y = clip.yMin - content.yMin;
  }
  if (content.Width() <= clip.Width()) {
    off.x = clip.xMin - content.xMin;
  } else if (content.xMin > clip.xMin) {
    off.x = clip.xMin - content.xMin;
  } else if (content.xMax < clip.xMax) {
    off.x = clip.xMax - content.xMax;
  }
  return Axes(off.Scaled(transform().LocalScale()));
}

void ScrollView::RestrictWithinBounds(bool instant) {
  const Vec2 off = ConstrainOffset();
  // Ignores rounding leftovers, which would otherwise keep starting new springs.
  if (off.Length() < 1e-4f) return;
  // Left in place, the glide would resume in LateUpdate once the spring had finished.
  momentum_ = {};
  if (instant) {
    springTarget_.reset();
    MoveRelative(off);
  } else {
    springTarget_ = transform().LocalPosition() + off;
  }
}

void ScrollView::ResetPosition() {
  StopMoving();
  const auto content = ContentBounds();
  if (!content) return;
  const Rect clip = ClipBounds();
  MoveRelative(Axes(Vec2{clip.xMin - content->xMin, clip.yMax - content->yMax}.Scaled(transform().LocalScale())));
}

void ScrollView::SetDragAmount(float x, float y) {
  StopMoving();
  const auto content = ContentBounds();
  if (!content) return;
  const Rect clip = ClipBounds();
  const float wantX = -x * (content->Width() - clip.Width());
  // With content 300 high, a clip of 100 and y = 0.5, the content's top belongs 100 above the
  // clip's top. The offset below is that target less the present distance.
  const float wantY = y * (content->Height() - clip.Height());
  const Vec2 off{wantX - (content->xMin - clip.xMin), wantY - (content->yMax - clip.yMax)};
  MoveRelative(Axes(off.Scaled(transform().LocalScale())));
}

bool ScrollView::IsMoving() const { return dragging_ || springTarget_ || momentum_.Length() > kStoppedSpeed; }

void ScrollView::StopMoving() {
  momentum_ = {};
  springTarget_.reset();
}

Vec2 ScrollView::ParentDelta(const PointerInfo& pointer) const {
  const Transform* parent = transform().Parent();
  if (!parent) return pointer.worldDelta;
  // Converts two points and subtracts them, which cancels the parent's position and leaves its
  // rotation and scale applied to the movement.
  return parent->InverseTransformPoint(pointer.world) - parent->InverseTransformPoint(pointer.world - pointer.worldDelta);
}

void ScrollView::OnPress(bool pressed, const PointerInfo&) {
  pressed_ = pressed;
  if (pressed) {
    // A press catches content that is gliding or springing.
    StopMoving();
    return;
  }
  // A release without a drag has no glide to hand over and does not fire onDragFinished.
  if (!dragging_) return;
  dragging_ = false;
  if (!momentumEnabled_) momentum_ = {};
  if (restrict_) {
    const Vec2 off = ConstrainOffset();
    if (off.Length() >= 1e-4f) {
      momentum_ = {};
      // The spring replaces the glide when the content is released out of bounds; LateUpdate
      // carries it out.
      springTarget_ = transform().LocalPosition() + off;
    }
  }
  onDragFinished.Invoke();
}

void ScrollView::OnDrag(const PointerInfo& pointer) {
  // Leaves before dragging_ is set, so a drag refused from its start ends without onDragFinished.
  if (disableDragIfFits_ && ContentFits()) return;
  dragging_ = true;
  const Vec2 delta = Axes(ParentDelta(pointer));
  MoveRelative(delta);
  const float dt = Time::UnscaledDeltaTime();
  // Averages the old speed with this event's speed to even out jitter. From rest, 10 pixels in
  // 0.02 s is 500 per second, so momentum becomes 250, then 375 if the next event matches.
  if (dt > 0) momentum_ = momentum_ * 0.5f + delta * (0.5f / dt);
}

void ScrollView::OnScroll(float delta) {
  if (disableDragIfFits_ && ContentFits()) return;
  StopMoving();
  // A positive delta moves the content down, towards its top end. Unrestricted views scroll
  // vertically.
  const Vec2 step = movement_ == ScrollMovement::Horizontal ? Vec2{delta * kWheelPixels, 0.0f}
                                                            : Vec2{0.0f, -delta * kWheelPixels};
  MoveRelative(Axes(step));
  if (restrict_) RestrictWithinBounds(false);
}

void ScrollView::OnPressCancelled() {
  // No release follows a cancelled press, and LateUpdate would stay idle for as long as this were
  // set.
  pressed_ = false;
  dragging_ = false;
  momentum_ = {};
}

void ScrollView::LateUpdate() {
  if (pressed_) return;
  const float dt = Time::UnscaledDeltaTime();
  if (springTarget_) {
    const Vec2 remaining = *springTarget_ - transform().LocalPosition();
    if (remaining.Length() <= kSettledPixels) {
      // Cleared before the move, so onMoved handlers already see the spring as finished.
      springTarget_.reset();
      MoveRelative(remaining);
    } else {
      // The exponential makes the pace independent of frame rate: at dt 0.02 it covers 1 -
      // exp(-0.26), about 23% of the rest.
      MoveRelative(remaining * (1.0f - std::exp(-kSpringStrength * dt)));
    }
    return;
  }
  if (momentum_.Length() <= kStoppedSpeed) {
    momentum_ = {};
    return;
  }
  MoveRelative(Axes(momentum_ * dt));
  momentum_ *= std::exp(-kMomentumDampening * dt);
  if (restrict_) {
    const Vec2 off = ConstrainOffset();
    if (off.Length() >= 1e-4f) {
      momentum_ = {};
      // A glide may carry the content past the bounds; from the next LateUpdate the spring brings
      // it back.
      springTarget_ = transform().LocalPosition() + off;
    }
  }
}

void ScrollView::SetScrollBar(ScrollBar* bar) {
  scrollBar_ = bar;
  if (!bar) return;
  Ref<ScrollView> self(this);
  // The handler holds references instead of raw pointers because the bar and the view can be
  // destroyed separately.
  Ref<ScrollBar> barRef(bar);
  (void)bar->onChange.Add([self, barRef](float value) {
    ScrollView* view = self.Get();
    // Ignores changes the view itself makes to the bar, and bars that have since been replaced,
    // whose handlers stay attached.
    if (!view || view->movingBar_ || view->scrollBar_.Get() != barRef.Get()) return;
    // Stops the move below from writing back to the bar through UpdateScrollBar while the player
    // is setting it.
    view->movingBar_ = true;
    if (barRef->Vertical()) {
      view->SetDragAmount(0.0f, value);
    } else {
      view->SetDragAmount(value, 0.0f);
    }
    view->movingBar_ = false;
  });
  UpdateScrollBar();
}

void ScrollView::UpdateScrollBar() {
  ScrollBar* bar = scrollBar_.Get();
  if (!bar || movingBar_) return;
  const auto content = ContentBounds();
  if (!content) return;
  const Rect clip = ClipBounds();
  const float contentLength = bar->Vertical() ? content->Height() : content->Width();
  const float clipLength = bar->Vertical() ? clip.Height() : clip.Width();
  const float travel = contentLength - clipLength;
  // The distance scrolled from the top or left end. Content 300 high in a clip of 100, with its
  // top 50 above the clip's, gives 50 / 200 = 0.25 and a thumb a third of the bar long.
  const float position = bar->Vertical() ? content->yMax - clip.yMax : clip.xMin - content->xMin;
  movingBar_ = true;
  bar->SetBarSize(contentLength > 0 ? clipLength / contentLength : 1.0f);
  bar->SetValue(travel > 0 ? position / travel : 0.0f);
  movingBar_ = false;
}

void ScrollView::ReadProperties(const Json& props) {
  props::ReadEnum(props, "movement", kMovements, movement_);
  props::Read(props, "restrictWithinPanel", restrict_);
  props::Read(props, "disableDragIfFits", disableDragIfFits_);
  props::Read(props, "momentum", momentumEnabled_);
}

}  // namespace engine
