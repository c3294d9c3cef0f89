#pragma once

#include "engine/tween/Interpolate.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/Props.h"

namespace engine {

// A tween component that blends one value of its object from `from` to `to`.
// Subclasses say how the value is read and written. Template fields: "from",
// "to".
template <typename T>
class FromToTween : public TweenComponent {
 public:
  T From() const { return from_; }
  void SetFrom(T from) { from_ = from; }
  T To() const { return to_; }
  void SetTo(T to) { to_ = to; }
  void SetStartToCurrentValue() { from_ = Value(); }
  void SetEndToCurrentValue() { to_ = Value(); }

  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;

 protected:
  FromToTween(T from, T to) : from_(from), to_(to) {}

  void OnSample(float progress, bool /*finished*/) override { SetValue(Interpolate(from_, to_, progress)); }
  void ReadTweenProperties(const Json& props) override {
    props::Read(props, "from", from_);
    props::Read(props, "to", to_);
  }

  // The object's tween of type Derived (see BeginOn), from the value it has
  // now to `to`; a duration of 0 jumps there at once.
  template <typename Derived>
  static Derived* BeginTo(GameObject& object, float duration, T to) {
    auto* tween = BeginOn<Derived>(object, duration);
    tween->from_ = tween->Value();
    tween->to_ = to;
    tween->JumpToEndIfInstant();
    return tween;
  }

  // For subclasses that set up more before reading the start value.
  void BeginFromCurrentValue(T to) {
    from_ = Value();
    to_ = to;
    JumpToEndIfInstant();
  }

 private:
  T from_;
  T to_;
};

}  // namespace engine
