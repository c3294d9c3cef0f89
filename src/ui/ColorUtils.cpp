/*
 * Reads colour text into an opaque colour, with white as the answer for unreadable input.
 */
#include "ui/ColorUtils.h"

engine::Color ColorUtils::GetColorFromString(std::string_view input) {
  if (!input.starts_with('#') || input.size() < 7) return engine::Color::White();
  auto parsed = engine::Color::FromHex(input.substr(1, 6));
  return parsed ? parsed->WithAlpha(1.0f) : engine::Color::White();
}
