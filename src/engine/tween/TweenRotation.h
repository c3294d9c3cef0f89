#pragma once

#include "engine/tween/FromToTween.h"

namespace engine {

// Turns its object (local rotation about z, degrees) from `from` to `to`,
// the long way when asked (0 to 360 is a full turn). Template fields: "from",
// "to" (degrees, or [x, y, z] Euler angles of which z is used).
class TweenRotation final : public FromToTween<float> {
 public:
  TweenRotation() : FromToTween(0.0f, 0.0f) {}

  float Value() const override { return transform().LocalRotation(); }
  void SetValue(float degrees) override { transform().SetLocalRotation(degrees); }

  // Starts a tween from the current rotation to `degrees` (reusing the
  // object's TweenRotation); a duration of 0 jumps there at once.
  static TweenRotation* Begin(GameObject& object, float duration, float degrees) {
    return BeginTo<TweenRotation>(object, duration, degrees);
  }

 protected:
  void ReadTweenProperties(const Json& props) override;
};

}  // namespace engine
