#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing equations, each mapping normalised time 0..1 to
// normalised progress (Back and Elastic leave 0..1 on the way).
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);

// "Linear", "InOutQuad", "OutBack", ...; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
