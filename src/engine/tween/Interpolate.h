#pragma once

#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine {

// Straight-line blend used by tweens (t may leave 0..1 for overshooting
// eases); overloads add other value types.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color Interpolate(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

}  // namespace engine
