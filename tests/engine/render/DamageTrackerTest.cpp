/*
 * Checks which parts of a frame the tracker asks to have drawn again. Remember stores the things
 * of a drawn frame with their bounds, the output size and a view value; Update compares the next
 * frame with that and returns the areas to redraw, or no value when the whole output must be
 * drawn. An empty list is therefore different from no value: it means nothing has to be drawn. The
 * measuring callback supplies bounds by index, and Update writes the bounds into the things it was
 * given.
 */
#include "engine/render/DamageTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {
using engine::DamageTracker;
using engine::PixelRect;
using Thing = DamageTracker::Thing;

// Things are told apart by the address of an element of this array.
const int kIds[8] = {};
// Only the address serves as identity, so the same number means the same thing in both frames; it
// must stay below 8.
const void* Id(int i) { return &kIds[i]; }

struct Frame {
  struct Entry {
    int id;
    // Equal values in both frames mean the thing looks the same; a different value marks it as
    // changed.
    std::uint64_t look;
    PixelRect bounds;  // where it is drawn this frame
    // Forces a redraw even when the look has not changed.
    bool everyFrame = false;
  };
  std::vector<Entry> entries;
};

struct DamageCase {
  std::string name;
  Frame before;
  Frame after;
  // The areas drawn again (each grown by the margin and off a column that
  // starts a word), or whole.
  std::optional<std::vector<PixelRect>> expected;
};

constexpr int M = DamageTracker::kMargin;
// Grown by the margin, and off a column that starts a word.
PixelRect GrownBy(PixelRect r) { return DamageTracker::OffWholeWords(r.Grown(M)); }

const PixelRect kBackground{0, 0, 540, 960};
const PixelRect kPlaneA{100, 100, 40, 40};
const PixelRect kPlaneAMoved{110, 100, 40, 40};
const PixelRect kLabel{300, 800, 80, 20};

class DamageAreas : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageAreas, AreTheOldAndNewPlacesOfWhatChanged) {
  const DamageCase& c = GetParam();
  DamageTracker tracker;
  auto things = [](const Frame& f) {
    std::vector<Thing> list;
    // Bounds start out empty: the first frame's are filled in by hand below, the second frame's
    // have to come from Update.
    for (const auto& e : f.entries) list.push_back({Id(e.id), e.look, e.everyFrame, {}});
    return list;
  };
  std::vector<Thing> first = things(c.before);
  for (std::size_t i = 0; i < first.size(); ++i) first[i].bounds = c.before.entries[i].bounds;
  tracker.Remember(first, 540, 960, 7);

  std::vector<Thing> second = things(c.after);
  std::vector<std::size_t> measured;
  // The callback answers with this frame's bounds for the thing at that index, as a renderer would
  // measure it.
  const auto areas = tracker.Update(second, 540, 960, 7, [&](std::size_t i) {
    measured.push_back(i);
    return c.after.entries[i].bounds;
  });
  ASSERT_EQ(areas.has_value(), c.expected.has_value()) << c.name;
  // Frames drawn whole end here, so the bounds check below applies only to frames with a list of
  // areas.
  if (!areas) return;
  EXPECT_THAT(*areas, testing::UnorderedElementsAreArray(*c.expected)) << c.name;
  // Every thing ends up with its bounds of this frame, measured or kept.
  for (std::size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i].bounds, c.after.entries[i].bounds) << c.name;
}

// The expected areas follow from the places above. The moved plane covers columns 100 to 140 and
// then 110 to 150, which overlap and become one union, while the label and the plane lie far apart
// and stay two areas. At the corner the margin would reach below zero, so the area is cut to start
// at 0 and is 10 + M wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageAreas,
    testing::Values(
        DamageCase{"nothing changed", {{{0, 1, kBackground}, {1, 2, kPlaneA}}}, {{{0, 1, kBackground}, {1, 2, kPlaneA}}},
                   std::vector<PixelRect>{}},
        DamageCase{"a plane moved: its old and new places, overlapping, as one",
                   {{{0, 1, kBackground}, {1, 2, kPlaneA}, {2, 3, kLabel}}},
                   {{{0, 1, kBackground}, {1, 9, kPlaneAMoved}, {2, 3, kLabel}}},
                   std::vector<PixelRect>{GrownBy(kPlaneA).Union(GrownBy(kPlaneAMoved))}},
        DamageCase{"a label went and a plane came",
                   {{{0, 1, kBackground}, {2, 3, kLabel}}},
                   {{{0, 1, kBackground}, {1, 2, kPlaneA}}},
                   std::vector<PixelRect>{GrownBy(kLabel), GrownBy(kPlaneA)}},
        DamageCase{"an on-draw effect is drawn again though it looks the same",
                   {{{0, 1, kBackground}, {1, 2, kPlaneA, true}}},
                   {{{0, 1, kBackground}, {1, 2, kPlaneA, true}}},
                   std::vector<PixelRect>{GrownBy(kPlaneA)}},
        DamageCase{"areas at the output's edge stay on it",
                   {{{0, 1, kBackground}, {1, 2, {0, 0, 10, 10}}}},
                   {{{0, 1, kBackground}, {1, 3, {0, 0, 10, 10}}}},
                   std::vector<PixelRect>{{0, 0, 10 + M, 10 + M}}},
        DamageCase{"unchanged things swapped in the drawing order: whole",
                   {{{0, 1, kBackground}, {1, 2, kPlaneA}, {2, 3, kLabel}}},
                   {{{0, 1, kBackground}, {2, 3, kLabel}, {1, 2, kPlaneA}}}, std::nullopt},
        DamageCase{"the background changed: whole",
                   {{{0, 1, kBackground}, {1, 2, kPlaneA}}},
                   {{{0, 5, kBackground}, {1, 2, kPlaneA}}}, std::nullopt}),
    [](const testing::TestParamInfo<DamageCase>& param) {
      // Test names may hold only letters, digits and underscores, so the spaces and punctuation of
      // the case names are replaced.
      std::string name = param.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DamageTracker, AFirstFrameAForgottenPictureAndANewViewAreDrawnWhole) {
  DamageTracker tracker;
  std::vector<Thing> things{{Id(0), 1, false, kBackground}};
  auto measure = [](std::size_t) { return kBackground; };
  EXPECT_FALSE(tracker.Update(things, 540, 960, 7, measure)) << "nothing known yet";
  tracker.Remember(things, 540, 960, 7);
  // A value is expected here, even though nothing changed. The two calls after it each differ from
  // the remembered frame in one argument only, so that argument must be what forces the whole
  // redraw.
  EXPECT_TRUE(tracker.Update(things, 540, 960, 7, measure));
  EXPECT_FALSE(tracker.Update(things, 600, 960, 7, measure)) << "another output size";
  EXPECT_FALSE(tracker.Update(things, 540, 960, 8, measure)) << "another letterbox";
  tracker.Forget();
  EXPECT_FALSE(tracker.Update(things, 540, 960, 7, measure)) << "drawn over";
}

// Many small changes far apart are drawn in at most kMaxAreas pieces that
// hold them all.
TEST(DamageTracker, ManyScatteredChangesAreMergedIntoFewAreas) {
  DamageTracker tracker;
  std::vector<PixelRect> places;
  // A grid of 8 columns and 5 rows, 64 and 180 pixels apart; the last place starts at 448, 720 and
  // still fits the 540 by 960 output.
  for (int i = 0; i < 40; ++i) places.push_back({(i % 8) * 64, (i / 8) * 180, 8, 8});
  std::vector<Thing> before, after;
  for (int i = 0; i < 40; ++i) {
    // The address of each place is its identity, so the vector must not grow after this point.
    before.push_back({&places[static_cast<std::size_t>(i)], static_cast<std::uint64_t>(i), false,
                      places[static_cast<std::size_t>(i)]});
  }
  after = before;
  for (Thing& t : after) t.look += 100;
  tracker.Remember(before, 540, 960, 7);
  const auto areas = tracker.Update(after, 540, 960, 7, [&](std::size_t i) { return places[i]; });
  ASSERT_TRUE(areas);
  EXPECT_LE(areas->size(), DamageTracker::kMaxAreas);
  for (const PixelRect& place : places) {
    bool held = false;
    // The overlap equals the place only when one area holds it entirely; being covered by two
    // areas in part does not count.
    for (const PixelRect& a : *areas) held = held || a.Intersect(place) == place;
    EXPECT_TRUE(held) << place.x << "," << place.y;
  }
}

}  // namespace

namespace {

// An area does not start on a 16-byte word of its rows (but at the left
// edge): it starts a column earlier.
TEST(DamageAreaColumns, DoNotStartOnAWord) {
  struct Case {
    PixelRect in, out;
  };
  // Columns 100 and 536 are multiples of four and move one to the left. The width grows by one, so
  // the right edge stays: 100 + 3 and 99 + 4 are both 103. Column 101 starts no word, and column 0
  // has nothing to its left.
  for (const Case& c : {Case{{100, 7, 3, 5}, {99, 7, 4, 5}}, Case{{101, 7, 3, 5}, {101, 7, 3, 5}},
                        Case{{0, 2, 8, 8}, {0, 2, 8, 8}}, Case{{536, 9, 4, 2}, {535, 9, 5, 2}}}) {
    EXPECT_EQ(DamageTracker::OffWholeWords(c.in), c.out) << c.in.x;
  }
}

}  // namespace
