#pragma once

#include "engine/tween/FromToTween.h"

namespace engine {

// Fades the widget on its object, or the panel when there is no widget.
// Template fields: "from", "to".
class TweenAlpha final : public FromToTween<float> {
 public:
  TweenAlpha() : FromToTween(1.0f, 1.0f) {}

  // The alpha of the widget or panel; 1 when the object has neither.
  float Value() const override;
  void SetValue(float alpha) override;

  static TweenAlpha* Begin(GameObject& object, float duration, float alpha) {
    return BeginTo<TweenAlpha>(object, duration, alpha);
  }
};

}  // namespace engine
