#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween turns normalised time into progress: a keyframed curve when it
// has one, else one of the standard eases. Cheap to copy (curves are shared).
class Easing {
 public:
  Easing() = default;
  Easing(Ease ease) : ease_(ease) {}  // NOLINT: an ease is an easing
  Easing(std::shared_ptr<const AnimationCurve> curve) : curve_(std::move(curve)) {}  // NOLINT
  Easing(AnimationCurve curve) : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}  // NOLINT

  float Apply(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }
  Ease GetEase() const { return ease_; }
  const std::shared_ptr<const AnimationCurve>& Curve() const { return curve_; }

  // Reads an ease name ("OutBack"), an inline curve (see AnimationCurve), or
  // a named curve of a curves asset: {"asset": "Config/Curves", "name": "Bomb"}.
  static std::optional<Easing> FromJson(const nlohmann::ordered_json& node, std::string* error = nullptr);

 private:
  Ease ease_ = Ease::Linear;
  std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace engine
