#pragma once

#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class LabelEffect { None, Shadow, Outline };

// A widget showing text in a font at a size, laid out inside its rectangle
// (see TextLayout for wrapping and overflow). Inline markup is read unless
// switched off (text from other players); links are clickable only on labels
// that enable them (the label needs a collider too) and report their target
// through onLinkClicked. The widget's colour is the text's colour where no
// markup sets one; the effect colour draws the outline or shadow.
class Label : public Widget, public PointerHandler {
 public:
  Label() = default;
  // A copy has no link handlers: they belong to the code that added them.
  Label(const Label& other);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The shown text without markup.
  std::string PlainText() const { return Parsed().Plain(); }

  // A name of the font table or a font asset path (see Fonts).
  const std::string& FontName() const { return fontName_; }
  void SetFontName(std::string name);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);

  LabelEffect Effect() const { return effect_; }
  void SetEffect(LabelEffect effect) { effect_ = effect; }
  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }

  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float pixels);
  int MaxLines() const { return maxLines_; }
  void SetMaxLines(int lines);

  bool MarkupEnabled() const { return markup_; }
  void SetMarkupEnabled(bool enabled);
  bool LinksEnabled() const { return links_; }
  void SetLinksEnabled(bool enabled);

  const ParsedText& Parsed() const;
  // The text laid out in the current rectangle (resizing labels have already
  // taken its size).
  const TextLayout& Layout() const;
  // The colour a segment is drawn with (markup colour or the label's, with
  // the label's final alpha applied).
  Color SegmentColor(int segment) const;
  // The local position of a line's top-left corner.
  Vec2 LineOrigin(std::size_t line) const;
  // The link target under a world point; nothing off links or with links off.
  std::optional<std::string> LinkAt(Vec2 world) const;

  // The size of the text unwrapped at the font size.
  Vec2 NaturalSize() const override;

  Delegate<void(const std::string&)> onLinkClicked;

  // text, font, fontSize, effect, effectColor, alignment, overflow,
  // lineSpacing, maxLines, markup, links, plus the widget's properties
  void ReadProperties(const Json& props) override;

 protected:
  void OnSizeChanged() override { Invalidate(); }

 private:
  void OnClick() override;
  void Invalidate();
  TextLayoutRequest Request() const;

  std::string text_;
  std::string fontName_;
  int fontSize_ = 20;
  LabelEffect effect_ = LabelEffect::None;
  Color effectColor_ = Color::Black();
  TextAlignment alignment_ = TextAlignment::Left;
  TextOverflow overflow_ = TextOverflow::Shrink;
  float lineSpacing_ = 0.0f;
  int maxLines_ = 0;
  bool markup_ = true;
  bool links_ = false;

  mutable std::optional<ParsedText> parsed_;
  mutable std::optional<TextLayout> layout_;
  mutable bool resizing_ = false;
};

}  // namespace engine
