/*
 * Checks how Parse turns a marked-up string into segments with colour, boldness and link, plus a
 * list of link targets. Tables of inputs cover tags that are understood and near misses that have
 * to survive as plain text. The second argument switches markup on and the third switches links
 * on, so the same string is also parsed with one of them off.
 */
#include "engine/ui/LabelMarkup.h"

#include <gtest/gtest.h>

namespace {
using engine::Color;
using engine::LabelMarkup;
using engine::TextSegment;

const Color kGold = Color::FromBytes(0xFF, 0xD3, 0x68, 0xFF);

TEST(LabelMarkup, ReadsColoursBoldAndNesting) {
  const struct {
    const char* text;
    std::vector<TextSegment> segments;
  } cases[] = {
      {"Rank [FFD368FF]3[-] of 10", {{"Rank ", {}}, {"3", kGold}, {" of 10", {}}}},
      {"[ff0000]red[-]", {{"red", Color::Red()}}},
      {"[00ff00]a[0000ff]b[-]c[-]d",
       {{"a", Color::Green()}, {"b", Color(0, 0, 1)}, {"c", Color::Green()}, {"d", {}}}},
      {"<color=Red>x</color>y", {{"x", Color::Red()}, {"y", {}}}},
      {"<color=white>w</color>", {{"w", Color::White()}}},
      {"<color=Green>g</color>", {{"g", Color::FromBytes(0, 0x80, 0)}}},
      {"<color=#ffd368ff>g</color>", {{"g", kGold}}},
      {"<color=#ff0000><b>FPS</b></color>", {{"FPS", Color::Red(), true}}},
      {"[b]bold[/b] plain", {{"bold", {}, true}, {" plain", {}}}},
      {"[-] stray close", {{" stray close", {}}}},
  };
  // Colours nest like a stack: in "[00ff00]a[0000ff]b[-]c[-]d" the first close brings c back to
  // green, and only the second leaves d without a colour of its own.
  for (const auto& c : cases) {
    EXPECT_EQ(LabelMarkup::Parse(c.text, true, false).segments, c.segments) << c.text;
  }
}

TEST(LabelMarkup, TextThatOnlyLooksLikeMarkupStays) {
  for (const char* text : {"[x] box", "a < b > c", "[12345] five", "<color=Nope>n</color>", "[unclosed", "a [url"}) {
    const auto parsed = LabelMarkup::Parse(text, true, true);
    EXPECT_EQ(parsed.Plain(), text);
  }
}

TEST(LabelMarkup, MarkupOffKeepsEveryCharacter) {
  const char* text = "[ff0000]<color=Red>hi</color>[-] [url=x]y[/url]";
  const auto parsed = LabelMarkup::Parse(text, false, true);
  ASSERT_EQ(parsed.segments.size(), 1u);
  EXPECT_EQ(parsed.segments[0].text, text);
  EXPECT_FALSE(parsed.segments[0].color);
  EXPECT_TRUE(parsed.links.empty());
}

TEST(LabelMarkup, LinksReportTheirTargetOnlyWhenEnabled) {
  const char* text = "Read [url=https://example.org/terms]the terms[/url] now";
  const auto on = LabelMarkup::Parse(text, true, true);
  ASSERT_EQ(on.links, std::vector<std::string>{"https://example.org/terms"});
  ASSERT_EQ(on.segments.size(), 3u);
  EXPECT_EQ(on.segments[1].text, "the terms");
  // A segment's link is an index into links, here 0 for the sole target; -1 marks text outside any
  // link.
  EXPECT_EQ(on.segments[1].link, 0);
  EXPECT_EQ(on.segments[2].link, -1);

  const auto off = LabelMarkup::Parse(text, true, false);
  // With links off the url tags still vanish from the text; only the target is dropped.
  EXPECT_EQ(off.Plain(), "Read the terms now");
  EXPECT_TRUE(off.links.empty());
  for (const auto& s : off.segments) EXPECT_EQ(s.link, -1);
}

}  // namespace
