/*
 * Parses animation clips from JSON held in memory and checks the resulting curves, events, length
 * and loop flag. Well-formed clips show how the parser splits, sorts and completes the data, and
 * malformed ones must give no clip but a reason. No host or asset folder is needed, as Parse takes
 * the JSON value and a name directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

using engine::AnimationClip;
using engine::ClipProperty;
using Json = nlohmann::ordered_json;

namespace {

// The four curves become five because position splits into an x and a y curve, which moves alpha
// to index 2, active to 3 and sprite to 4. Keys and events are sorted by time: "plane1" at 0 comes
// first though written second, and "Begin" at 0.1 precedes "Done" at 0.8. That last event sets the
// length, as the latest key is at 0.6.
TEST(AnimationClip, ReadsCurvesEventsAndItsLength) {
  auto clip = AnimationClip::Parse(Json::parse(R"({
    "curves": [
      { "path": "Plane", "property": "position", "keys": [[0, [0, 0]], [0.5, [10, 40]]] },
      { "property": "alpha", "keys": [[0, 0], [0.2, 1]] },
      { "path": "Box", "property": "active", "keys": [[0, 1], [0.6, 0]] },
      { "path": "Plane", "property": "sprite", "keys": [[0.3, "plane2"], [0, "plane1"]] }
    ],
    "events": [ { "time": 0.8, "function": "Done" }, { "time": 0.1, "function": "Begin", "int": 3, "string": "x" } ]
  })"), "Drop");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Drop");
  EXPECT_FLOAT_EQ(clip->Length(), 0.8f) << "the last key or event";
  EXPECT_FALSE(clip->Loops());
  ASSERT_EQ(clip->Curves().size(), 5u);
  EXPECT_EQ(clip->Curves()[0].property, ClipProperty::PositionX);
  EXPECT_EQ(clip->Curves()[1].property, ClipProperty::PositionY);
  EXPECT_FLOAT_EQ(clip->Curves()[1].curve.Evaluate(0.5f), 40.0f);
  EXPECT_FLOAT_EQ(clip->Curves()[3].curve.Evaluate(0.59f), 1.0f) << "active holds until its next key";
  EXPECT_EQ(clip->Curves()[4].spriteKeys.front().second, "plane1");
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_EQ(clip->Events()[0].function, "Begin");
  EXPECT_EQ(clip->Events()[0].intParameter, 3);
  EXPECT_EQ(clip->Events()[0].stringParameter, "x");
}

// The last key is at 1 s, but the stated length of 2 wins.
TEST(AnimationClip, AGivenLengthAndLoopAreKept) {
  auto clip = AnimationClip::Parse(Json::parse(R"({"length": 2, "loop": true,
    "curves": [{"property": "rotation", "keys": [[0, 0], [1, 90]]}]})"), "Spin");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
  EXPECT_TRUE(clip->Loops());
}

// Each text breaks one thing: an array at the top, an unknown property, a single number for a
// position, a number for a sprite, a curve without a property, and an event without a function.
TEST(AnimationClip, RejectsMalformedClipsWithAReason) {
  for (const char* text : {R"([])", R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})",
                           R"({"curves": [{"property": "position", "keys": [[0, 1]]}]})",
                           R"({"curves": [{"property": "sprite", "keys": [[0, 1]]}]})",
                           R"({"curves": [{"keys": [[0, 1]]}]})", R"({"events": [{"time": 1}]})"}) {
    std::string reason;
    EXPECT_FALSE(AnimationClip::Parse(Json::parse(text), "Bad", &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

}  // namespace
