/*
 * Lays out styled text in stages. LayoutAt runs a LineBuilder at one font size; it cuts the
 * segments into words, spaces and newlines and appends them to the last line, opening another when
 * the wrap width is passed. Layout then applies the overflow mode: Shrink repeats the whole run at
 * smaller sizes, while the other modes keep or cut the lines of a single run. Size and alignment
 * are worked out last, from the lines that remain.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/resource/FontMetrics.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Utf8Chars.h"

namespace engine {
namespace {
char32_t CodePointOf(std::string_view character) {
  char32_t cp = Utf8::kReplacement;
  if (!character.empty()) Utf8::Next(character, 0, &cp);
  return cp;
}

// Scripts written without spaces (Chinese, Japanese, Korean and their
// punctuation) break between any two characters; a break there splits no word.
bool BreaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

// Closing punctuation, prolonged sound marks and small kana never start a
// line: such a character takes the one before it along to the new line.
bool NeverStartsALine(char32_t cp) {
  static constexpr std::u32string_view kClosing =
      U"!),.:;?]}\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
      U"\u301B\u309D\u309E\u30FB\u30FC\u30FD\u30FE\u3005\u303B\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
      U"\uFF3D\uFF5D\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
  return kClosing.find(cp) != std::u32string_view::npos;
}

// Builds lines from left to right, adding to lines_.back(). Run comes before Take, which moves the
// lines out. Text and metrics are held by reference and must outlive the builder.
class LineBuilder {
 public:
  LineBuilder(const ParsedText& text, const FontMetrics& metrics, float wrapWidth)
      : text_(text), metrics_(metrics), wrapWidth_(wrapWidth) {
    // The other methods use lines_.back(), so a line must exist from the start; empty text
    // therefore gives one empty line.
    lines_.emplace_back();
  }

  void Run() {
    for (std::size_t s = 0; s < text_.segments.size(); ++s) {
      const std::string& t = text_.segments[s].text;
      std::size_t i = 0;
      while (i < t.size()) {
        if (t[i] == '\n') {
          Break();
          ++i;
          continue;
        }
        const bool space = t[i] == ' ';
        // Extends j over characters of the same kind: "ab  cd" gives the word "ab", one piece of
        // two spaces and the word "cd". The character at i matches itself, so no piece is empty
        // and the loop moves on.
        std::size_t j = i;
        while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
        if (space) {
          AddSpace(static_cast<int>(s), t.substr(i, j - i));
        } else {
          AddWord(static_cast<int>(s), t.substr(i, j - i));
        }
        i = j;
      }
    }
    TrimTrailingSpace(lines_.back());
  }

  std::vector<TextLine> Take() { return std::move(lines_); }
  // Whether a word of a spaced script had to be broken between its letters.
  bool SplitAWord() const { return splitWord_; }

 private:
  float Measure(int segment, std::string_view s) const { return metrics_.Width(s, text_.segments[segment].bold); }

  // Text of the same segment joins the last run, which is measured again as a whole, so its width
  // is that of the joined text and not a sum of pieces. Another segment starts a run at the line's
  // current width.
  void Put(int segment, std::string_view s, float width) {
    TextLine& line = lines_.back();
    if (!line.runs.empty() && line.runs.back().segment == segment) {
      TextRun& run = line.runs.back();
      run.text += s;
      run.width = Measure(segment, run.text);
    } else {
      line.runs.push_back({std::string(s), line.width, width, segment});
    }
    line.width = line.runs.back().x + line.runs.back().width;
  }

  void Break() {
    TrimTrailingSpace(lines_.back());
    lines_.emplace_back();
    // Marks the line as opened by a newline, so AddSpace keeps spaces at its start as indentation.
    wrapped_ = false;
  }

  // Spaces at a line's end take no room.
  void TrimTrailingSpace(TextLine& line) {
    // A style change can leave spaces in a run of their own, so whole runs are dropped until one
    // holds something else.
    while (!line.runs.empty()) {
      TextRun& run = line.runs.back();
      const auto last = run.text.find_last_not_of(' ');
      if (last == std::string::npos) {
        line.runs.pop_back();
        continue;
      }
      if (last + 1 != run.text.size()) {
        run.text.erase(last + 1);
        run.width = Measure(run.segment, run.text);
      }
      break;
    }
    line.width = line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
  }

  void AddSpace(int segment, std::string_view s) {
    if (lines_.back().runs.empty() && lines_.size() > 1 && wrapped_) return;  // no spaces at a wrapped line's start
    Put(segment, s, Measure(segment, s));
  }

  void AddWord(int segment, std::string_view word) {
    const float width = Measure(segment, word);
    TextLine& line = lines_.back();
    // The line's width still includes its trailing spaces: at a wrap width of 100, a line of 65
    // takes a word of 35, but a word of 36 wraps. An empty line never wraps here, or a blank line
    // would come before a long word.
    if (wrapWidth_ > 0 && !line.runs.empty() && line.width + width > wrapWidth_) {
      // Punctuation set apart by a space (French " !") stays with the word
      // before it: both go to the new line.
      std::string carried;
      int carriedSegment = segment;
      if (NeverStartsALine(CodePointOf(word.substr(0, utf8chars::LengthOf(static_cast<unsigned char>(word[0])))))) {
        // With "le mot " on the line and "!" to add, this takes "mot " and leaves "le ", which is
        // trimmed below; the new line then reads "mot !".
        carried = TakeLastWordAndSpace(carriedSegment);
      }
      TrimTrailingSpace(lines_.back());
      // Growing the vector can move its lines, so the reference `line` must not be used from here
      // on; Put fetches the last line itself.
      lines_.emplace_back();
      wrapped_ = true;
      if (!carried.empty()) Put(carriedSegment, carried, Measure(carriedSegment, carried));
    } else if (line.runs.empty()) {
      wrapped_ = false;
    }
    if (wrapWidth_ > 0 && width > wrapWidth_) {
      AddLongWord(segment, word);
      return;
    }
    Put(segment, word, width);
  }

  // A word wider than a line breaks between characters.
  void AddLongWord(int segment, std::string_view word) {
    std::size_t i = 0;
    char32_t previous = 0;
    while (i < word.size()) {
      const std::size_t n = utf8chars::LengthOf(static_cast<unsigned char>(word[i]));
      const std::string_view cp = word.substr(i, n);
      const char32_t code = CodePointOf(cp);
      const float w = Measure(segment, cp);
      // With characters 10 wide and a wrap width of 35, "abcdef" breaks before "d", as 30 + 10
      // passes 35. The test for runs lets a character wider than the line stand alone instead of
      // opening empty lines.
      if (!lines_.back().runs.empty() && lines_.back().width + w > wrapWidth_) {
        // At i == 0 the break falls before the word, so it splits nothing. Otherwise both
        // neighbours must be of a spaced script to count.
        if (i > 0 && !BreaksAnywhere(previous) && !BreaksAnywhere(code)) splitWord_ = true;
        int carriedSegment = segment;
        std::string carried = NeverStartsALine(code) ? TakeLastCharacter(carriedSegment) : std::string();
        lines_.emplace_back();
        wrapped_ = true;
        if (!carried.empty()) Put(carriedSegment, carried, Measure(carriedSegment, carried));
      }
      Put(segment, cp, w);
      previous = code;
      i += n;
    }
  }

  // Removes the current line's last word with the spaces after it and
  // returns them with their segment; nothing when that would leave the line
  // empty or the word began in an earlier run.
  std::string TakeLastWordAndSpace(int& segment) {
    TextLine& line = lines_.back();
    if (line.runs.empty()) return {};
    TextRun& run = line.runs.back();
    const auto lastWordEnd = run.text.find_last_not_of(' ');
    if (lastWordEnd == std::string::npos) return {};
    const auto space = run.text.find_last_of(' ', lastWordEnd);
    if (space == std::string::npos) return {};
    const std::size_t start = space + 1;
    std::string taken = run.text.substr(start);
    // Tells the caller which segment the text came from, so it keeps its own style on the new line
    // even when the next word has another.
    segment = run.segment;
    run.text.erase(start);
    run.width = Measure(run.segment, run.text);
    line.width = line.runs.back().x + line.runs.back().width;
    return taken;
  }

  // Removes the current line's last character and returns it with its
  // segment; nothing when that would leave the line empty.
  std::string TakeLastCharacter(int& segment) {
    TextLine& line = lines_.back();
    if (line.runs.empty()) return {};
    TextRun& run = line.runs.back();
    // Steps back over UTF-8 continuation bytes (10xxxxxx) and then over the lead byte, so a
    // character of several bytes is removed whole.
    std::size_t start = run.text.size();
    while (start > 0 && (static_cast<unsigned char>(run.text[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0) --start;
    if (start == 0 && line.runs.size() == 1) return {};
    std::string last = run.text.substr(start);
    segment = run.segment;
    run.text.erase(start);
    // An emptied run is removed, so the line's width comes from the run before it; the check above
    // ensures there is one.
    if (run.text.empty()) {
      line.runs.pop_back();
    } else {
      run.width = Measure(run.segment, run.text);
    }
    line.width = line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
    return last;
  }

  const ParsedText& text_;
  const FontMetrics& metrics_;
  float wrapWidth_;
  bool wrapped_ = false;
  bool splitWord_ = false;
  std::vector<TextLine> lines_;
};

TextLayout LayoutAt(const ParsedText& text, const TextLayoutRequest& r, int fontSize, float wrapWidth) {
  auto metrics = FontMetrics::Get(r.fontFile, fontSize);
  LineBuilder builder(text, *metrics, wrapWidth);
  builder.Run();
  TextLayout layout;
  layout.lines = builder.Take();
  layout.splitWord = builder.SplitAWord();
  layout.fontSize = fontSize;
  layout.lineHeight = metrics->LineHeight();
  return layout;
}

// Spacing lies only between lines: 3 lines of 20 with spacing 4 take 60 + 8 = 68.
float BlockHeight(std::size_t lines, int lineHeight, float spacing) {
  if (lines == 0) return 0.0f;
  return static_cast<float>(lines) * lineHeight + static_cast<float>(lines - 1) * spacing;
}

bool FitsBox(const TextLayout& layout, const TextLayoutRequest& r, float wrapWidth) {
  if (r.maxLines > 0 && static_cast<int>(layout.lines.size()) > r.maxLines) return false;
  if (BlockHeight(layout.lines.size(), layout.lineHeight, r.lineSpacing) > r.box.y) return false;
  if (wrapWidth <= 0 && r.box.x > 0) {
    for (const auto& line : layout.lines) {
      if (line.width > r.box.x) return false;
    }
  }
  return true;
}
}  // namespace

TextLayout TextLayouter::Layout(const ParsedText& text, const TextLayoutRequest& r) {
  const float wrapWidth = r.overflow == TextOverflow::Resize ? 0.0f : r.box.x;
  TextLayout layout = LayoutAt(text, r, r.fontSize, wrapWidth);
  switch (r.overflow) {
    case TextOverflow::Shrink: {
      // Down to half the size a smaller font is better than a word broken
      // between its letters; below that a broken word is better than a
      // still smaller font.
      const int smallestWhole = std::max(1, r.fontSize / 2);
      const auto acceptable = [&](const TextLayout& l) {
        return FitsBox(l, r, wrapWidth) && (!l.splitWord || l.fontSize <= smallestWhole);
      };
      // Each size is laid out anew, since the measured widths, and with them the line breaks,
      // depend on the font size.
      while (!acceptable(layout) && layout.fontSize > 1) {
        layout = LayoutAt(text, r, layout.fontSize - 1, wrapWidth);
      }
      layout.fits = FitsBox(layout, r, wrapWidth);
      break;
    }
    case TextOverflow::Clamp: {
      // Starts from the line limit and drops lines from the end until the height fits: in a box 50
      // high, with lines of 20 and spacing 4, three lines need 68 and two need 44, so two stay. A
      // box lower than one line keeps none.
      std::size_t keep = layout.lines.size();
      if (r.maxLines > 0) keep = std::min(keep, static_cast<std::size_t>(r.maxLines));
      while (keep > 0 && BlockHeight(keep, layout.lineHeight, r.lineSpacing) > r.box.y) --keep;
      // Must be compared before the resize, which makes both counts equal.
      layout.fits = keep == layout.lines.size();
      layout.lines.resize(keep);
      break;
    }
    case TextOverflow::Resize:
    case TextOverflow::ResizeHeight:
      if (r.maxLines > 0 && static_cast<int>(layout.lines.size()) > r.maxLines) {
        layout.lines.resize(static_cast<std::size_t>(r.maxLines));
        layout.fits = false;
      }
      break;
  }
  // Measured after the cut, so a long line that was left out does not widen the block.
  float width = 0.0f;
  for (const auto& line : layout.lines) width = std::max(width, line.width);
  layout.size = {width, BlockHeight(layout.lines.size(), layout.lineHeight, r.lineSpacing)};
  // Without a box width to align in, lines align against the widest of them; otherwise against the
  // box: a centered line of 120 in a box of 200 starts at 40.
  const float alignWidth = r.overflow == TextOverflow::Resize || r.box.x <= 0 ? width : r.box.x;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.top = static_cast<float>(i) * (static_cast<float>(layout.lineHeight) + r.lineSpacing);
    if (r.alignment == TextAlignment::Center) line.x = (alignWidth - line.width) * 0.5f;
    if (r.alignment == TextAlignment::Right) line.x = alignWidth - line.width;
  }
  return layout;
}

}  // namespace engine
