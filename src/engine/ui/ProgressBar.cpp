/*
 * Turns a value from 0 to 1 into a fill amount or a foreground length, and into a thumb position.
 * The setters here store their field and then call Show, which works out the picture from the
 * fields. ValueAtLocal runs the thumb's mapping backwards, so a subclass can turn a point on the
 * bar into a value for SetValue. ReadProperties fills the fields without drawing or notifying;
 * Start draws them.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {
constexpr std::pair<BarDirection, const char*> kDirections[] = {{BarDirection::LeftToRight, "LeftToRight"},
                                                                {BarDirection::RightToLeft, "RightToLeft"},
                                                                {BarDirection::BottomToTop, "BottomToTop"},
                                                                {BarDirection::TopToBottom, "TopToBottom"}};

bool IsHorizontal(BarDirection d) { return d == BarDirection::LeftToRight || d == BarDirection::RightToLeft; }
bool IsInverted(BarDirection d) { return d == BarDirection::RightToLeft || d == BarDirection::TopToBottom; }
}  // namespace

// fullSize_ is copied, not measured again, because the foreground may already be shortened to the
// current value.
ProgressBar::ProgressBar(const ProgressBar& other)
    : Component(other),
      value_(other.value_),
      direction_(other.direction_),
      steps_(other.steps_),
      foreground_(other.foreground_),
      fullSize_(other.fullSize_),
      thumb_(other.thumb_) {}

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // With 5 steps the values are quarters: 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. Steps of 0 or 1
  // skip this, which also avoids dividing by zero.
  if (steps_ > 1) value = std::round(value * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  // Compared after snapping, so moving a pointer within one step neither redraws nor notifies.
  if (value == value_) return;
  value_ = value;
  Show();
  onChange.Invoke(value_);
}

void ProgressBar::SetDirection(BarDirection direction) {
  direction_ = direction;
  Show();
}

void ProgressBar::SetForeground(Widget* foreground) {
  foreground_ = foreground;
  // Must be read before Show, which shortens the widget. The caller passes a foreground that still
  // has its full length.
  if (foreground) fullSize_ = foreground->Size();
  Show();
}

void ProgressBar::SetThumb(GameObject* thumb) {
  thumb_ = thumb;
  Show();
}

const Widget* ProgressBar::BarWidget() const {
  if (const Widget* own = gameObject().GetComponent<Widget>()) return own;
  return foreground_.Get();
}

void ProgressBar::Show() {
  if (Widget* fg = foreground_.Get()) {
    auto* sprite = dynamic_cast<Sprite*>(fg);
    if (sprite && sprite->Type() == SpriteType::Filled) {
      sprite->SetFillAmount(value_);
      sprite->SetFillDirection(IsHorizontal(direction_) ? FillDirection::Horizontal : FillDirection::Vertical);
      sprite->SetInvertFill(IsInverted(direction_));
    } else if (IsHorizontal(direction_)) {
      fg->SetWidth(fullSize_.x * value_);
    } else {
      fg->SetHeight(fullSize_.y * value_);
    }
  }
  GameObject* thumb = thumb_.Get();
  const Widget* bar = BarWidget();
  if (!thumb || !bar) return;
  const Rect r = bar->LocalRect();
  // For RightToLeft a value of 0.25 gives t = 0.75, three quarters of the way from xMin.
  const float t = IsInverted(direction_) ? 1.0f - value_ : value_;
  const Vec2 local = IsHorizontal(direction_) ? Vec2{r.xMin + r.Width() * t, r.Center().y}
                                              : Vec2{r.Center().x, r.yMin + r.Height() * t};
  // Goes through world space because the thumb need not share the bar's parent.
  thumb->transform().SetWorldPosition(bar->transform().TransformPoint(local));
}

float ProgressBar::ValueAtLocal(Vec2 local) const {
  const Widget* bar = BarWidget();
  if (!bar) return value_;
  const Rect r = bar->LocalRect();
  // On a bar from -50 to 150, x = 0 gives 50 / 200 = 0.25, or 0.75 when inverted. An empty
  // rectangle skips the division.
  float t = IsHorizontal(direction_) ? (r.Width() > 0 ? (local.x - r.xMin) / r.Width() : 0.0f)
                                     : (r.Height() > 0 ? (local.y - r.yMin) / r.Height() : 0.0f);
  if (IsInverted(direction_)) t = 1.0f - t;
  return std::clamp(t, 0.0f, 1.0f);
}

void ProgressBar::ReadProperties(const Json& props) {
  props::Read(props, "value", value_);
  props::ReadEnum(props, "direction", kDirections, direction_);
  props::Read(props, "steps", steps_);
}

}  // namespace engine
