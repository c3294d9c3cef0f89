#pragma once

#include <string_view>

#include "engine/ui/Color.h"

// Colour conversions for texts from tables and configuration.
class ColorUtils {
 public:
  // "#RRGGBB" as an opaque colour; white for a text that does not begin
  // with '#' or whose six digits are not hexadecimal. Characters after the
  // seventh are ignored.
  static engine::Color GetColorFromString(std::string_view input);
  static engine::Color SolidColor(engine::Color color) { return color.WithAlpha(1.0f); }
  static engine::Color TransparentColor(engine::Color color) { return color.WithAlpha(0.0f); }
};
