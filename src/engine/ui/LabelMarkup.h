#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// A piece of label text with one style.
struct TextSegment {
  std::string text;
  // Set inside colour markup; otherwise the label's colour applies.
  std::optional<Color> color;
  bool bold = false;
  // Index into ParsedText::links; -1 outside links.
  int link = -1;
  bool operator==(const TextSegment&) const = default;
};

struct ParsedText {
  std::vector<TextSegment> segments;
  // Link targets, by the index segments carry.
  std::vector<std::string> links;
  // The text without its markup.
  std::string Plain() const;
};

// Reads the inline markup of labels:
//   [RRGGBB] ... [-] and [RRGGBBAA] ... [-]     colour (nested; [-] goes back one)
//   <color=Green> ... </color>, <color=#RRGGBB[AA]> ... </color>
//   [b] ... [/b] and <b> ... </b>               bold
//   [url=target] ... [/url]                     a link (only with links on;
//                                               with links off the tags are
//                                               dropped and the text stays)
// With markup off the whole text is literal (text from other players).
// Anything that looks like a tag but isn't one stays as text.
class LabelMarkup {
 public:
  static ParsedText Parse(std::string_view text, bool markup, bool links);
  // Colour names of <color=...>, case-insensitive ("green", "Red", "white",
  // and the other usual rich-text names).
  static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace engine
