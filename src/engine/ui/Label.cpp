/*
 * Turns text into placed lines in two cached steps: Parsed splits text_ into segments and links,
 * and Layout arranges them into lines. Both are built on first use. Setters that change how the
 * text is read drop both caches; those that change just its arrangement drop the layout.
 * LineOrigin and LinkAt work from the same cached layout, so link hits agree with where the lines
 * are placed.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"
#include "engine/resource/Fonts.h"
#include "engine/ui/Props.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {
constexpr std::pair<LabelEffect, const char*> kEffects[] = {
    {LabelEffect::None, "None"}, {LabelEffect::Shadow, "Shadow"}, {LabelEffect::Outline, "Outline"}};
constexpr std::pair<TextAlignment, const char*> kAlignments[] = {
    {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
constexpr std::pair<TextOverflow, const char*> kOverflows[] = {{TextOverflow::Shrink, "Shrink"},
                                                               {TextOverflow::Clamp, "Clamp"},
                                                               {TextOverflow::Resize, "Resize"},
                                                               {TextOverflow::ResizeHeight, "ResizeHeight"}};
}  // namespace

// The caches are not copied; the copy builds its own on first use.
Label::Label(const Label& other)
    : Widget(other),
      PointerHandler(other),
      text_(other.text_),
      fontName_(other.fontName_),
      fontSize_(other.fontSize_),
      effect_(other.effect_),
      effectColor_(other.effectColor_),
      alignment_(other.alignment_),
      overflow_(other.overflow_),
      lineSpacing_(other.lineSpacing_),
      maxLines_(other.maxLines_),
      markup_(other.markup_),
      links_(other.links_) {}

void Label::Invalidate() {
  // Set while Layout resizes the widget: clearing layout_ then would leave Layout returning an
  // empty optional.
  if (resizing_) return;
  layout_.reset();
}

void Label::SetText(std::string text) {
  // Setting the same text keeps both caches, so doing it each frame costs just the comparison.
  if (text == text_) return;
  text_ = std::move(text);
  parsed_.reset();
  Invalidate();
}

void Label::SetFontName(std::string name) {
  fontName_ = std::move(name);
  Invalidate();
}

void Label::SetFontSize(int size) {
  fontSize_ = size < 1 ? 1 : size;
  Invalidate();
}

void Label::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetOverflow(TextOverflow overflow) {
  overflow_ = overflow;
  Invalidate();
}

void Label::SetLineSpacing(float pixels) {
  lineSpacing_ = pixels;
  Invalidate();
}

void Label::SetMaxLines(int lines) {
  maxLines_ = lines < 0 ? 0 : lines;
  Invalidate();
}

void Label::SetMarkupEnabled(bool enabled) {
  markup_ = enabled;
  // The segments depend on this flag, so a new layout alone is not enough.
  parsed_.reset();
  Invalidate();
}

void Label::SetLinksEnabled(bool enabled) {
  links_ = enabled;
  parsed_.reset();
  Invalidate();
}

const ParsedText& Label::Parsed() const {
  if (!parsed_) parsed_ = LabelMarkup::Parse(text_, markup_, links_);
  return *parsed_;
}

TextLayoutRequest Label::Request() const {
  TextLayoutRequest r;
  r.fontFile = Fonts::Resolve(fontName_);
  r.fontSize = fontSize_;
  r.lineSpacing = lineSpacing_;
  r.alignment = alignment_;
  r.overflow = overflow_;
  r.box = Size();
  r.maxLines = maxLines_;
  return r;
}

const TextLayout& Label::Layout() const {
  if (layout_) return *layout_;
  layout_ = TextLayouter::Layout(Parsed(), Request());
  if (overflow_ == TextOverflow::Resize || overflow_ == TextOverflow::ResizeHeight) {
    // The rectangle follows the text; that does not change the layout.
    const Vec2 size = overflow_ == TextOverflow::Resize ? layout_->size : Vec2{Width(), layout_->size.y};
    resizing_ = true;
    // Even a const call can change the widget's size here. ResizeHeight keeps the width and takes
    // just the height from the text.
    const_cast<Label*>(this)->SetSize(size);
    resizing_ = false;
  }
  return *layout_;
}

// A segment's own colour replaces the widget's but fades with it: alpha 0.5 at a final alpha of
// 0.5 gives 0.25. A segment without a colour, or out of range, gets the final colour.
Color Label::SegmentColor(int segment) const {
  const auto& segments = Parsed().segments;
  if (segment >= 0 && static_cast<std::size_t>(segment) < segments.size() && segments[segment].color) {
    const Color c = *segments[segment].color;
    return c.WithAlpha(c.a * FinalAlpha());
  }
  return FinalColor();
}

Vec2 Label::LineOrigin(std::size_t line) const {
  const TextLayout& layout = Layout();
  const Rect rect = LocalRect();
  // The pivot decides where spare height goes. For a rectangle from -50 to 50 and text 40 high,
  // pivot y 1 gives top 50, 0.5 gives 20 and 0 gives -10: text at the top, middle or bottom.
  const float top = rect.yMax - (rect.Height() - layout.size.y) * (1.0f - Pivot().y);
  if (line >= layout.lines.size()) return {rect.xMin, top};
  return {rect.xMin + layout.lines[line].x, top - layout.lines[line].top};
}

std::optional<std::string> Label::LinkAt(Vec2 world) const {
  if (!links_) return std::nullopt;
  const Vec2 p = transform().InverseTransformPoint(world);
  const TextLayout& layout = Layout();
  const auto& parsed = Parsed();
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Vec2 origin = LineOrigin(i);
    // y goes up, so a line spans from its origin down by lineHeight.
    if (p.y > origin.y || p.y < origin.y - static_cast<float>(layout.lineHeight)) continue;
    for (const TextRun& run : layout.lines[i].runs) {
      if (p.x < origin.x + run.x || p.x > origin.x + run.x + run.width) continue;
      const int link = parsed.segments[static_cast<std::size_t>(run.segment)].link;
      // A negative link means plain text. The search goes on, since a point on a shared edge lies
      // in both runs.
      if (link >= 0) return parsed.links[static_cast<std::size_t>(link)];
    }
  }
  return std::nullopt;
}

Vec2 Label::NaturalSize() const {
  // Lays out afresh without the cache, so neither layout_ nor the widget's size changes.
  TextLayoutRequest r = Request();
  r.overflow = TextOverflow::Resize;
  return TextLayouter::Layout(Parsed(), r).size;
}

void Label::OnClick() {
  const UIEventSystem* events = UIEventSystem::Current();
  if (!events) return;
  // OnClick gets no position, so the pointer's current one is used; a click off any link does
  // nothing.
  if (auto target = LinkAt(events->Pointer().world)) onLinkClicked.Invoke(*target);
}

void Label::ReadProperties(const Json& props) {
  Widget::ReadProperties(props);
  std::string text = text_;
  props::Read(props, "text", text);
  props::Read(props, "font", fontName_);
  props::Read(props, "fontSize", fontSize_);
  props::ReadEnum(props, "effect", kEffects, effect_);
  props::Read(props, "effectColor", effectColor_);
  props::ReadEnum(props, "alignment", kAlignments, alignment_);
  props::ReadEnum(props, "overflow", kOverflows, overflow_);
  props::Read(props, "lineSpacing", lineSpacing_);
  props::Read(props, "maxLines", maxLines_);
  props::Read(props, "markup", markup_);
  props::Read(props, "links", links_);
  // Cleared here because SetText returns early on unchanged text, though markup or links may have
  // changed.
  parsed_.reset();
  layout_.reset();
  SetText(std::move(text));
}

}  // namespace engine
