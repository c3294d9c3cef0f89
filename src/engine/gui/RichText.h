#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {

// One stretch of a label in one colour and weight.
struct TextRun {
  std::string text;
  std::uint32_t rgba = 0xffffffffu;  // red, green, blue, alpha bytes, high to low
  bool bold = false;
};

// Splits a label with "<color=#rrggbbaa>…</color>" (or #rrggbb) and
// "<b>…</b>" into runs; tags may nest. Anything that is not one of those
// tags (a malformed colour included) is text.
std::vector<TextRun> ParseRichText(std::string_view text, std::uint32_t defaultRgba = 0xffffffffu);

// The runs' text without the tags.
std::string PlainText(std::string_view text);

}  // namespace engine::gui
