/*
 * Lays out a real Label under a headless host and checks line breaking, the overflow modes,
 * alignment, segment colours and link clicks. Each test sets text, size and overflow, then reads
 * the result back through Layout. Glyph widths are never written down as numbers: tests compare
 * against the box, or first measure a sample with NaturalSize and build the box from it. The
 * fixture's starting point of font size 40 in a 400 by 200 box is what the literal numbers in the
 * tests refer to.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UIRoot.h"

namespace {
using engine::GameObject;
using engine::Label;
using engine::TextOverflow;
using engine::Vec2;

// Members are initialised in the order they are declared, so the host already exists when the
// label is created under the UI root. The constructor body then sets the size and font that the
// tests start from.
struct LabelLayout : testing::Test {
  engine::HeadlessHost host;
  Label* label = GameObject::Create("Label", &engine::UIRoot::Ensure())->AddComponent<Label>();
  LabelLayout() {
    label->SetFontSize(40);
    label->SetSize({400, 200});
  }
  // Joins the runs of each line, so a test can compare whole lines without caring how the layout
  // divided them into runs.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& line : label->Layout().lines) {
      std::string text;
      for (const auto& run : line.runs) text += run.text;
      out.push_back(text);
    }
    return out;
  }
};

TEST_F(LabelLayout, WrapsAtSpacesWithinTheWidthAndBreaksOnNewlines) {
  label->SetOverflow(TextOverflow::ResizeHeight);
  label->SetText("one two three four five six\nseven");
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "seven");
  for (const auto& line : label->Layout().lines) EXPECT_LE(line.width, 400.0f);
  EXPECT_EQ(lines.front().front(), 'o');
  // The space at which a line wraps is swallowed by the break; if it were kept, the second line
  // would begin with it.
  EXPECT_NE(lines[1].front(), ' ');
  // ResizeHeight makes the label as tall as its laid-out text while the width stays at 400 as the
  // wrapping limit.
  EXPECT_FLOAT_EQ(label->Height(), label->Layout().size.y);
}

TEST_F(LabelLayout, AWordLongerThanALineBreaksBetweenCharacters) {
  label->SetOverflow(TextOverflow::ResizeHeight);
  label->SetText("Supercalifragilisticexpialidocious");
  EXPECT_GE(Lines().size(), 2u);
  // Gluing the lines together has to give the original word again, so a break inside a word may
  // neither lose a character nor add a hyphen.
  std::string joined;
  for (const auto& l : Lines()) joined += l;
  EXPECT_EQ(joined, "Supercalifragilisticexpialidocious");
}

TEST_F(LabelLayout, ShrinkLowersTheFontSizeUntilTheTextFits) {
  label->SetOverflow(TextOverflow::Shrink);
  label->SetText("A long text that cannot fit at forty pixels in this small box");
  label->SetSize({300, 60});
  const auto& layout = label->Layout();
  EXPECT_LT(layout.fontSize, 40);
  EXPECT_TRUE(layout.fits);
  EXPECT_LE(layout.size.y, 60.0f);
}

TEST_F(LabelLayout, ShrinkMakesTheFontSmallerRatherThanBreakAWord) {
  struct Case {
    const char* text;
    Vec2 box;
  };
  // One long word, and a long word after a short one, each in a box whose
  // height would take the word broken in two at the full size.
  for (const Case& c : {Case{"Einstellungen", {180, 100}}, Case{"Zu Einstellungen", {180, 100}},
                        Case{"Cartes d'amelioration", {250, 120}}}) {
    SCOPED_TRACE(c.text);
    label->SetOverflow(TextOverflow::Shrink);
    label->SetSize(c.box);
    label->SetText(c.text);
    const auto& layout = label->Layout();
    EXPECT_LT(layout.fontSize, 40);
    EXPECT_TRUE(layout.fits);
    EXPECT_FALSE(layout.splitWord);
    for (const auto& line : Lines()) {
      // Each line has to be an unbroken piece of the source text, which rules out inserted
      // characters.
      EXPECT_TRUE(std::string_view(c.text).find(line) != std::string_view::npos) << line;
      // A line that contains a space has to be the whole text. "Zu Einstellungen" may therefore
      // stay on one line or split into "Zu" and "Einstellungen", but a line such as "Zu Einstel"
      // fails here.
      EXPECT_TRUE(line.find(' ') == std::string::npos || line == c.text) << line;
    }
  }
}

TEST_F(LabelLayout, ShrinkBreaksAWordOnlyBelowHalfTheFontSize) {
  label->SetOverflow(TextOverflow::Shrink);
  label->SetSize({60, 400});
  label->SetText("Supercalifragilisticexpialidocious");
  const auto& layout = label->Layout();
  EXPECT_TRUE(layout.fits);
  EXPECT_TRUE(layout.splitWord);
  // Shrinking stops at 20, half of the 40 set by the fixture. The word is still wider than 60
  // there, so it is split at that size rather than made smaller.
  EXPECT_EQ(layout.fontSize, 20);
}

TEST_F(LabelLayout, ClosingPunctuationNeverStartsALineOfTextWithoutSpaces) {
  label->SetOverflow(TextOverflow::Resize);
  label->SetText("\u6F22");
  label->Layout();
  // The width of a single ideograph, measured under Resize, becomes the unit from which the boxes
  // below are built. The assertion after it guards against a font that gives the glyph no width,
  // which would make those boxes meaningless.
  const float glyph = label->NaturalSize().x;
  ASSERT_GT(glyph, 0.0f);
  // Six ideographs fill a line exactly, so the mark after them would start
  // the second line.
  for (const char* mark : {"\u3002", "\u3001", "\uFF01", "\u3087", "\u30FC"}) {
    SCOPED_TRACE(mark);
    const std::string text = std::string("\u6F22\u5B57\u6F22\u5B57\u6F22\u5B57") + mark + "\u6F22";
    label->SetOverflow(TextOverflow::ResizeHeight);
    // The extra 0.5 absorbs rounding, so that six glyphs surely fit.
    label->SetSize({glyph * 6.0f + 0.5f, 200});
    label->SetText(text);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can only match at the start, so this reads as "the second line does
    // not start with the mark".
    EXPECT_NE(lines[1].rfind(mark, 0), 0u);
    EXPECT_EQ(lines[0] + lines[1], text);
    // The sixth ideograph is pulled down to keep the mark company: five glyphs stay on the first
    // line, and the second holds the sixth, the mark and the last ideograph.
    EXPECT_EQ(lines[1], std::string("\u5B57") + mark + "\u6F22");
  }
}

TEST_F(LabelLayout, PunctuationSetApartByASpaceGoesToTheNewLineWithItsWord) {
  label->SetOverflow(TextOverflow::Resize);
  label->SetText("Bonjour avion");
  label->Layout();
  const float fits = label->NaturalSize().x;
  for (const char* mark : {"!", "?", ":", ";"}) {
    SCOPED_TRACE(mark);
    label->SetOverflow(TextOverflow::ResizeHeight);
    // The box is just wide enough for "Bonjour avion" but not for the space and mark after it.
    // Breaking at the last space would leave the mark alone on the second line, so the break has
    // to move back to the space before "avion".
    label->SetSize({fits + 1.0f, 400});
    label->SetText(std::string("Bonjour avion ") + mark);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Bonjour");
    EXPECT_EQ(lines[1], std::string("avion ") + mark);
  }
}

TEST_F(LabelLayout, ClampLeavesOutLinesThatDoNotFit) {
  label->SetOverflow(TextOverflow::Clamp);
  label->SetSize({400, 100});
  label->SetText("1\n2\n3\n4\n5");
  // Clamp keeps the font size, unlike Shrink; what gives way is the number of lines, and fits
  // turns false to report the loss. Lines are dropped from the end, so "1" is still first.
  EXPECT_EQ(label->Layout().fontSize, 40);
  EXPECT_LT(Lines().size(), 5u);
  EXPECT_FALSE(label->Layout().fits);
  EXPECT_EQ(Lines().front(), "1");
}

TEST_F(LabelLayout, ResizeTakesTheTextsSize) {
  label->SetOverflow(TextOverflow::Resize);
  label->SetText("short");
  // The comma operator runs Layout before Width is read, so the width belongs to the new text and
  // not to the box set by the fixture.
  const float shortWidth = (label->Layout(), label->Width());
  label->SetText("a much longer line of text");
  label->Layout();
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_FLOAT_EQ(label->Width(), label->NaturalSize().x);
}

TEST_F(LabelLayout, AlignmentPlacesLinesInsideTheWidth) {
  label->SetOverflow(TextOverflow::Clamp);
  label->SetText("hi");
  label->SetAlignment(engine::TextAlignment::Right);
  const auto& line = label->Layout().lines.at(0);
  // A line's x is measured from the label's left edge, so under right alignment x plus width lands
  // on 400.
  EXPECT_FLOAT_EQ(line.x + line.width, 400.0f);
  label->SetAlignment(engine::TextAlignment::Center);
  // The line is fetched again after the alignment changes, because the earlier reference belongs
  // to the previous layout.
  const auto& centred = label->Layout().lines.at(0);
  // Equal margins mean x = (400 - width) / 2, which rearranges to 2x + width = 400.
  EXPECT_NEAR(centred.x * 2 + centred.width, 400.0f, 1e-3);
}

TEST_F(LabelLayout, MarkupColoursSegmentsAndTheLabelsColourFillsTheRest) {
  label->SetColor(engine::Color::White().WithAlpha(0.5f));
  label->SetText("[ff0000]red[-] plain");
  EXPECT_EQ(label->PlainText(), "red plain");
  // The tag supplies the red and the label supplies the transparency: the tag's full alpha times
  // 0.5 gives 0.5. Text outside the tags takes the label's colour whole.
  EXPECT_EQ(label->SegmentColor(0), engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->SegmentColor(1), engine::Color(1, 1, 1, 0.5f));
  // Turning markup off reinterprets the text already set, so the tags show up as characters
  // without another SetText.
  label->SetMarkupEnabled(false);
  EXPECT_EQ(label->PlainText(), "[ff0000]red[-] plain");
}

TEST_F(LabelLayout, ClickingALinkReportsItsTarget) {
  label->SetOverflow(TextOverflow::Clamp);
  // Pivot {0, 1} puts the label's origin at its top-left corner. The label sits at the screen
  // centre, so that corner is at 540, 960 and both taps can be given as offsets from it.
  label->SetPivot({0, 1});
  label->SetLinksEnabled(true);
  label->SetText("[url=terms]TERMS[/url] and more");
  label->gameObject().AddComponent<engine::Collider>();
  std::vector<std::string> clicked;
  (void)label->onLinkClicked.Add([&](const std::string& target) { clicked.push_back(target); });
  const Vec2 screenOrigin{540, 960};          // the label's top-left corner
  host.Tap(screenOrigin + Vec2{10, -20});     // on "TERMS"
  // 390 is still inside the label's width of 400, so this shows that a tap on the label only
  // counts as a link click when it lands on the link's own text.
  host.Tap(screenOrigin + Vec2{390, -20});    // past the text
  EXPECT_EQ(clicked, std::vector<std::string>{"terms"});
}

}  // namespace
