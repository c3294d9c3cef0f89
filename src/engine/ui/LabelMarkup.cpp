/*
 * Turns label text with inline tags into styled segments and a list of link targets. Parse walks
 * the text from left to right, appends plain runs to a Builder and offers each '[' or '<' to
 * ReadTag, which changes the Builder's current style when it knows the tag. Text takes its style
 * at the moment it is appended, so the run before a tag has to be appended before the tag is read.
 * A tag left open lasts to the end of the text.
 */
#include "engine/ui/LabelMarkup.h"

#include <cctype>

namespace engine {
namespace {
struct NamedColorEntry {
  const char* name;
  const char* hex;
};
constexpr NamedColorEntry kNamedColors[] = {
    {"aqua", "00ffff"},   {"black", "000000"},  {"blue", "0000ff"},    {"brown", "a52a2a"},   {"cyan", "00ffff"},
    {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"}, {"green", "008000"}, {"grey", "808080"},   {"gray", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"}, {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},  {"orange", "ffa500"}, {"purple", "800080"},  {"red", "ff0000"},     {"silver", "c0c0c0"},
    {"teal", "008080"},   {"white", "ffffff"},  {"yellow", "ffff00"},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values, which plain char can give
    // for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The length test keeps a bracket such as [abc] as text, whatever FromHex would make of it.
bool IsHexColor(std::string_view s) { return (s.size() == 6 || s.size() == 8) && Color::FromHex(s).has_value(); }

// Builds segments: text goes into the current segment until the style changes.
class Builder {
 public:
  void Append(std::string_view text) {
    if (text.empty()) return;
    TextSegment style = Style();
    // Comparing with the last segment merges runs of equal style, so "a[b][/b]c" gives the single
    // segment "ac".
    if (out_.segments.empty() || !SameStyle(out_.segments.back(), style)) {
      style.text.clear();
      out_.segments.push_back(style);
    }
    out_.segments.back().text += text;
  }
  void PushColor(Color c) { colors_.push_back(c); }
  bool PopColor() {
    if (colors_.empty()) return false;
    colors_.pop_back();
    return true;
  }
  // Counts nesting, so in "[b][b]x[/b]y" the y is still bold; a surplus closing tag leaves the
  // count at 0.
  void Bold(bool on) { bold_ += on ? 1 : (bold_ > 0 ? -1 : 0); }
  // Links do not nest: a new start replaces the open link, and EndLink then leaves none. Each
  // start takes its own index, even for a repeated target.
  void StartLink(std::string target) {
    out_.links.push_back(std::move(target));
    link_ = static_cast<int>(out_.links.size()) - 1;
  }
  void EndLink() { link_ = -1; }
  ParsedText Take() { return std::move(out_); }

 private:
  TextSegment Style() const {
    TextSegment s;
    if (!colors_.empty()) s.color = colors_.back();
    s.bold = bold_ > 0;
    s.link = link_;
    return s;
  }
  static bool SameStyle(const TextSegment& a, const TextSegment& b) {
    return a.color == b.color && a.bold == b.bold && a.link == b.link;
  }

  ParsedText out_;
  std::vector<Color> colors_;
  int bold_ = 0;
  int link_ = -1;
};

// Tries the tag at text[0] (which is '[' or '<'); returns its length, or 0
// when it is no tag.
std::size_t ReadTag(std::string_view text, bool links, Builder& b) {
  const char close = text[0] == '[' ? ']' : '>';
  // The first closing character ends the tag, so a link target cannot contain ']'.
  const auto end = text.find(close);
  if (end == std::string_view::npos) return 0;
  const std::string_view inner = text.substr(1, end - 1);
  const std::size_t length = end + 1;
  if (text[0] == '[') {
    if (IsHexColor(inner)) {
      b.PushColor(*Color::FromHex(inner));
      return length;
    }
    if (inner == "-") {
      // The result is ignored, so [-] disappears even with no colour open, whereas a stray
      // </color> stays as text. Both pop the same stack.
      b.PopColor();
      return length;
    }
    if (inner == "b" || inner == "/b") {
      b.Bold(inner == "b");
      return length;
    }
    if (inner.starts_with("url=")) {
      if (links) b.StartLink(std::string(inner.substr(4)));
      return length;
    }
    if (inner == "/url") {
      b.EndLink();
      return length;
    }
    return 0;
  }
  if (inner == "b" || inner == "/b") {
    b.Bold(inner == "b");
    return length;
  }
  if (inner.starts_with("color=")) {
    std::string_view value = inner.substr(6);
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    std::optional<Color> c = value.starts_with('#') ? Color::FromHex(value) : LabelMarkup::NamedColor(value);
    if (!c) return 0;
    b.PushColor(*c);
    return length;
  }
  if (inner == "/color") return b.PopColor() ? length : 0;
  return 0;
}
}  // namespace

std::string ParsedText::Plain() const {
  std::string out;
  for (const auto& s : segments) out += s.text;
  return out;
}

std::optional<Color> LabelMarkup::NamedColor(std::string_view name) {
  for (const auto& entry : kNamedColors) {
    if (EqualsIgnoreCase(entry.name, name)) return Color::FromHex(entry.hex);
  }
  return std::nullopt;
}

ParsedText LabelMarkup::Parse(std::string_view text, bool markup, bool links) {
  Builder b;
  if (!markup) {
    b.Append(text);
    return b.Take();
  }
  // Everything before literalStart has been appended or was a tag.
  std::size_t literalStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[' || text[i] == '<') {
      b.Append(text.substr(literalStart, i - literalStart));
      const std::size_t tag = ReadTag(text.substr(i), links, b);
      if (tag > 0) {
        i += tag;
        literalStart = i;
        continue;
      }
      // Not a tag: the pending run restarts at the bracket itself and the scan moves on by one
      // character. "[x[b]y" thus gives a plain "[x" and a bold "y".
      literalStart = i;
    }
    ++i;
  }
  b.Append(text.substr(literalStart));
  return b.Take();
}

}  // namespace engine
