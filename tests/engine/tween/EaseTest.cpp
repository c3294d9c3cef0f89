/*
 * Checks the standard easing functions at chosen points, at both ends, and through their names.
 * The value table feeds a parameterized test, while the other two tests walk the enum by number
 * and so pick up eases that the table leaves out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

// One point on an ease: input t and the value expected there.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheStandardEquation) {
  const auto& c = GetParam();
  EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f) << engine::EaseName(c.ease) << " at " << c.t;
}

// Points are chosen so that the values can be worked out by hand. InExpo at 0.5 is 2^-5 = 0.03125,
// and OutExpo is its mirror, 1 - 0.03125. InBack dips below 0 and OutBack passes 1 by the same
// 0.0876975, so results must not be clamped to 0..1.
INSTANTIATE_TEST_SUITE_P(Ease, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                                           EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                                           EaseCase{Ease::InSine, 0.5f, 0.29289f},
                                           EaseCase{Ease::OutSine, 0.5f, 0.70711f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                                           EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                                           EaseCase{Ease::InCirc, 0.5f, 0.13397f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                                           EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                                           EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::OutElastic, 0.1f, 1.25f}),
                         [](const ::testing::TestParamInfo<EaseCase>& param) {
                           // Test names have to be unique, and InOutQuad occurs twice, hence the
                           // index at the end.
                           return std::string(engine::EaseName(param.param.ease)) + "_" + std::to_string(param.index);
                         });

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on the enum values running without gaps from 0 to InOutBounce; an ease added after it
  // would not be visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // The bare formula 2^(10(t - 1)) gives about 0.00098 at 0, which this tolerance refuses, so an
    // exponential ease has to pin its ends.
    EXPECT_NEAR(engine::Evaluate(ease, 0.0f), 0.0f, 1e-4f) << engine::EaseName(ease);
    EXPECT_NEAR(engine::Evaluate(ease, 1.0f), 1.0f, 1e-4f) << engine::EaseName(ease);
  }
}

TEST(Ease, NamesReadBackAndUnknownNamesGiveNothing) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
  }
  // Differs from OutBack in case only, so the lookup has to be exact.
  EXPECT_FALSE(engine::EaseFromName("outback").has_value());
  EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
