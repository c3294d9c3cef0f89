/*
 * Checks curves built from keys, their JSON forms, and the named curves loaded from an asset file.
 * A curve runs a cubic Hermite piece between neighbouring keys and holds its end values outside
 * them. The asset tests write small files into a temporary root, load them by path without the
 * extension, and reach a curve by name, either directly from the set or through an easing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/CurveSet.h"
#include "engine/tween/Easing.h"
#include "support/TempDir.h"

using engine::AnimationCurve;
using Json = nlohmann::ordered_json;

namespace {

// Ease-out with an overshoot: up to 1.3 at 0.7, settling at 1.
AnimationCurve Overshoot() { return AnimationCurve::Smooth({{0.0f, 0.0f}, {0.7f, 1.3f}, {1.0f, 1.0f}}); }

TEST(AnimationCurve, PassesThroughEveryKeyIncludingTheOvershoot) {
  const AnimationCurve curve = Overshoot();
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.3f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, BetweenKeysFollowsSmoothInnerSlopesAndFlatEnds) {
  // At 0.35 the position within the first piece is s = 0.5. The values contribute 0.5 * 1.3 = 0.65
  // and the inner slope takes away 0.125 * 0.7 * 1 = 0.0875, which leaves 0.5625.
  const AnimationCurve curve = Overshoot();
  // The inner key's slope is the line between its neighbours: (1 - 0) / (1 - 0).
  EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 1.0f);
  EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 0.0f);
  EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, 0.0f);
  // Hermite halfway between (0, 0) slope 0 and (0.7, 1.3) slope 1.
  EXPECT_NEAR(curve.Evaluate(0.35f), 0.5625f, 1e-5f);
  // Two flat-ended keys make the smooth step 3s^2 - 2s^3.
  const AnimationCurve step = AnimationCurve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}});
  // 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125.
  EXPECT_NEAR(step.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
  const AnimationCurve curve = Overshoot();
  EXPECT_FLOAT_EQ(curve.Evaluate(-2.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 1.0f);
  // A curve without keys has no end value to hold and gives 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, ExplicitSlopesAreKeptAndLinearIsStraight) {
  EXPECT_FLOAT_EQ(AnimationCurve::Linear().Evaluate(0.3f), 0.3f);
  const AnimationCurve curve({{1.0f, 1.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 2.0f, 2.0f}});  // unsorted on purpose
  EXPECT_FLOAT_EQ(curve.Keys().front().time, 0.0f);
  // s = 0.5, dt = 1: 0.5 * 0 + 0.125 * 2 + 0.5 * 1 - 0.125 * 2.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  // s = 0.25: 0.140625 * 2 + 0.15625 * 1 - 0.046875 * 2 = 0.28125 + 0.15625 - 0.09375.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.34375f, 1e-6f);
}

TEST(AnimationCurve, SteppedHoldsEachValueUntilTheNextKey) {
  const AnimationCurve curve = AnimationCurve::Stepped({{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.49f), 1.0f);
  // The new value applies from the key's own time on, not just after it.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, ReadsPairsObjectsAndKeyLists) {
  auto pairs = AnimationCurve::FromJson(Json::parse("[[0, 0], [0.7, 1.3], [1, 1]]"));
  ASSERT_TRUE(pairs);
  EXPECT_NEAR(pairs->Evaluate(0.35f), 0.5625f, 1e-5f);
  // Slopes of 1 at both ends turn the piece into a straight line, which shows that the tangents in
  // the text are used.
  auto objects = AnimationCurve::FromJson(
      Json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]})"));
  ASSERT_TRUE(objects);
  EXPECT_NEAR(objects->Evaluate(0.3f), 0.3f, 1e-6f);
}

TEST(AnimationCurve, RejectsMalformedCurvesWithAReason) {
  // In order: not a list or object, no keys, a pair lacking its value, a key lacking its value, a
  // time given as text, and an object without "keys".
  for (const char* text : {R"("Bomb")", "[]", "[[0]]", R"([{"time": 0}])", R"([{"time": "0", "value": 1}])",
                           R"({"points": []})"}) {
    std::string reason;
    EXPECT_FALSE(AnimationCurve::FromJson(Json::parse(text), &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

// Writes the assets afresh for each test. The "Bomb" entry appears twice on purpose, the second
// being flat at 5, so that a lookup taking the last match would be noticed.
class CurveAsset : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "Config");
    std::ofstream(assets.Path() / "Config/Curves.json") << R"({"anims": [
      {"animCurveName": "Bomb", "curve": [[0, 0], [0.7, 1.3], [1, 1]]},
      {"animCurveName": "Line", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                                  {"time": 1, "value": 1, "inTangent": 1}]}},
      {"animCurveName": "Bomb", "curve": [[0, 5], [1, 5]]}
    ]})";
    std::ofstream(assets.Path() / "Config/Broken.json") << R"({"anims": [{"animCurveName": "X"}]})";
  }
  // A member, so the directory exists before SetUp writes to it and lasts until the test body is
  // over.
  testing_support::TempDir assets;
};

TEST_F(CurveAsset, FindsCurvesByExactNameFirstMatchFirst) {
  auto set = engine::CurveSet::Load("Config/Curves");
  ASSERT_TRUE(set);
  ASSERT_TRUE(set->Find("Bomb"));
  EXPECT_FLOAT_EQ(set->Find("Bomb")->Evaluate(0.7f), 1.3f);
  EXPECT_NEAR(set->Find("Line")->Evaluate(0.4f), 0.4f, 1e-6f);
  EXPECT_EQ(set->Find("bomb"), nullptr);
  EXPECT_EQ(set->Find("Spin"), nullptr);
  // Compares the pointers, not the contents: a second load has to hand out the same set.
  EXPECT_EQ(engine::CurveSet::Load("Config/Curves"), set) << "loaded once and shared";
}

TEST_F(CurveAsset, MissingOrBrokenAssetsGiveNothingAndSaySo) {
  engine::LogCapture log;
  EXPECT_EQ(engine::CurveSet::Load("Config/Nowhere"), nullptr);
  EXPECT_EQ(engine::CurveSet::Load("Config/Broken"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config/Nowhere"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no 'curve'"));
}

TEST_F(CurveAsset, AnEasingNamesACurveOfTheAssetOrAStandardEase) {
  // An object names a curve inside an asset, whereas a plain string, as further below, names a
  // standard ease.
  auto bomb = engine::Easing::FromJson(Json::parse(R"({"asset": "Config/Curves", "name": "Bomb"})"));
  ASSERT_TRUE(bomb);
  EXPECT_FLOAT_EQ(bomb->Apply(0.7f), 1.3f);
  auto ease = engine::Easing::FromJson(Json::parse(R"("InQuad")"));
  ASSERT_TRUE(ease);
  EXPECT_FLOAT_EQ(ease->Apply(0.5f), 0.25f);
  std::string reason;
  // The asset loads but has no such curve; the reason has to carry the missing name.
  EXPECT_FALSE(engine::Easing::FromJson(Json::parse(R"({"asset": "Config/Curves", "name": "Spin"})"), &reason));
  EXPECT_NE(reason.find("Spin"), std::string::npos);
}

}  // namespace
