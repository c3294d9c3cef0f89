#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/LabelMarkup.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// How a label treats text that does not fit its widget.
enum class TextOverflow {
  Shrink,       // smaller font size until it fits
  Clamp,        // lines that do not fit are left out
  Resize,       // the widget takes the text's size (no wrapping)
  ResizeHeight  // wraps at the widget's width; the height follows
};

// One run of one style on a line, placed from the line's left edge.
struct TextRun {
  std::string text;
  float x = 0.0f;
  float width = 0.0f;
  int segment = 0;  // the TextSegment it came from
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0.0f;
  // The offset of the line's left edge from the block's left edge (alignment).
  float x = 0.0f;
  // From the block's top edge down to the line's top.
  float top = 0.0f;
};

// Text broken into lines and measured with the label's font: everything a
// renderer needs to draw it, and what labels size themselves by.
struct TextLayout {
  std::vector<TextLine> lines;
  int fontSize = 0;
  int lineHeight = 0;
  // The size of the laid-out block.
  Vec2 size{};
  // False when Clamp left lines out (or Shrink reached size 1 without fitting).
  bool fits = true;
  // A word of a spaced script was broken between its letters to fit the width.
  bool splitWord = false;
};

struct TextLayoutRequest {
  std::string fontFile;
  int fontSize = 20;
  float lineSpacing = 0.0f;
  TextAlignment alignment = TextAlignment::Left;
  TextOverflow overflow = TextOverflow::Shrink;
  // The box to fit; a width of 0 or less means no wrapping.
  Vec2 box{};
  int maxLines = 0;  // 0: no limit
};

// Breaks styled text into lines (at spaces, or between any two characters
// when a word is longer than a line; '\n' always breaks) and measures it.
class TextLayouter {
 public:
  static TextLayout Layout(const ParsedText& text, const TextLayoutRequest& request);
};

}  // namespace engine
