#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"

namespace engine {

class Widget;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Shows a value from 0 to 1: a filled foreground sprite takes the value as
// its fill amount; any other foreground widget is sized to that part of its
// full length (the length it had when it was set). A thumb object, if set,
// moves along the bar's widget (the one on the bar's own object, else the
// foreground). With steps above 1, values snap to that many evenly spaced
// ones.
class ProgressBar : public Component {
 public:
  ProgressBar() = default;
  // A copy has no change handlers: they belong to the code that added them.
  ProgressBar(const ProgressBar& other);

  float Value() const { return value_; }
  // Clamped to 0..1 (and snapped to the steps); notifies onChange on a change.
  void SetValue(float value);
  BarDirection Direction() const { return direction_; }
  void SetDirection(BarDirection direction);
  int Steps() const { return steps_; }
  void SetSteps(int steps) { steps_ = steps; }

  void SetForeground(Widget* foreground);
  Widget* Foreground() const { return foreground_.Get(); }
  void SetThumb(GameObject* thumb);

  Delegate<void(float)> onChange;

  // value, direction, steps
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { Show(); }
  // The value a local point of the bar's widget stands for.
  float ValueAtLocal(Vec2 local) const;
  const Widget* BarWidget() const;

 private:
  void Show();

  float value_ = 1.0f;
  BarDirection direction_ = BarDirection::LeftToRight;
  int steps_ = 0;
  Ref<Widget> foreground_;
  Vec2 fullSize_{};
  Ref<GameObject> thumb_;
};

}  // namespace engine
