#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Interpolate.h"
#include "engine/tween/Tween.h"

namespace engine {

// A library tween of one value read and written through functions: from the
// value it reads when it starts (or a given start) to `to`. The functions
// must not outlive what they touch: give the tween a target so that it stops
// with it.
template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T to, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

  // Starts from this value instead of the one read at start.
  ValueTween& From(T from) {
    from_ = from;
    hasFrom_ = true;
    return *this;
  }
  T StartValue() const { return from_; }
  T EndValue() const { return to_; }

 protected:
  void Startup() override {
    if (!hasFrom_ && getter_) from_ = getter_();
  }
  void Apply(float progress) override {
    if (setter_) setter_(Interpolate(from_, to_, progress));
  }

 private:
  Getter getter_;
  Setter setter_;
  T from_{};
  T to_;
  bool hasFrom_ = false;
};

}  // namespace engine
