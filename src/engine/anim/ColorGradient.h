#pragma once

#include "engine/ui/Color.h"

namespace engine {

// A colour that changes over a span 0..1 (a particle's or a trail point's
// life): straight from `start` to `end`.
struct ColorGradient {
  Color start = Color::White();
  Color end = Color::White();

  static constexpr ColorGradient Constant(Color c) { return {c, c}; }
  Color Evaluate(float t) const { return Color::Lerp(start, end, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t)); }
  bool operator==(const ColorGradient&) const = default;
};

}  // namespace engine
