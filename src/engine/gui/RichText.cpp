/*
 * Splits tagged label text into runs of one colour and weight. ParseRichText scans once from left
 * to right, gathering plain characters and flushing them as a run whenever a recognised tag is
 * about to change the style. PlainText uses the same parser, so both agree on what counts as a
 * tag.
 */
#include "engine/gui/RichText.h"

#include <optional>

namespace engine::gui {
namespace {

std::optional<std::uint32_t> ParseHexColour(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : hex) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // Six digits get full alpha: "ff8000" becomes 0xff8000ff.
  return hex.size() == 6 ? (value << 8) | 0xffu : value;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, std::uint32_t defaultRgba) {
  std::vector<TextRun> runs;
  // The default colour stays at the bottom of the stack, so back() is valid throughout.
  std::vector<std::uint32_t> colours{defaultRgba};
  int boldDepth = 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    // Text in an unchanged style joins the previous run, so an empty pair such as "a<b></b>b"
    // gives one run "ab".
    if (!runs.empty() && runs.back().rgba == colours.back() && runs.back().bold == (boldDepth > 0)) {
      runs.back().text += current;
    } else {
      runs.push_back({current, colours.back(), boldDepth > 0});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<b>")) {
      flush();
      ++boldDepth;
      i += 3;
      continue;
    }
    // A closing tag with nothing open falls through and is kept as text.
    if (rest.starts_with("</b>") && boldDepth > 0) {
      flush();
      --boldDepth;
      i += 4;
      continue;
    }
    if (rest.starts_with("</color>") && colours.size() > 1) {
      flush();
      colours.pop_back();
      i += 8;
      continue;
    }
    if (rest.starts_with("<color=#")) {
      const std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        // The hex digits start after the 8 characters of "<color=#"; if they don't parse, the "<"
        // is added as text.
        if (auto colour = ParseHexColour(rest.substr(8, close - 8))) {
          flush();
          colours.push_back(*colour);
          i += close + 1;
          continue;
        }
      }
    }
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace engine::gui
