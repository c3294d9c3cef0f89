/*
 * Checks how a percentage is turned into a stored on or off decision: a number is drawn, and the
 * state becomes 1 unless the draw is above the percentage, else -1. The tests seed the shared
 * generator to know the draw in advance, or to prove that none was made.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/OrvoAdInternalEventSampling.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"

namespace {

class OrvoAdInternalEventSamplingTest : public ads_testing::AdsFixture {
 protected:
  static int State() { return engine::Prefs::Instance().GetInt(OrvoAdInternalEventSampling::kStateKey, 0); }
  // The draw the generator will give next with this seed.
  static int NextDraw(std::uint64_t seed) {
    // Seeds again after looking, so that the code under test gets the very draw returned here.
    engine::Random::Seed(seed);
    const int draw = engine::Random::Range(0, 100);
    engine::Random::Seed(seed);
    return draw;
  }
};

TEST_F(OrvoAdInternalEventSamplingTest, AFreshDeviceAtZeroPercentNeverDrawsAndStaysOff) {
  engine::Random::Seed(7);
  const auto before = engine::Random::Next();
  engine::Random::Seed(7);
  EXPECT_FALSE(OrvoAdInternalEventSampling::Apply(0));
  // An unchanged next number proves that Apply drew nothing.
  EXPECT_EQ(engine::Random::Next(), before);
  EXPECT_EQ(State(), 0);
}

TEST_F(OrvoAdInternalEventSamplingTest, TheDecisionIsDrawnOncePerPercentageAndKeptAcrossRestarts) {
  const int draw = NextDraw(11);
  EXPECT_EQ(OrvoAdInternalEventSampling::Apply(draw), true);  // r > p is false: on
  EXPECT_EQ(State(), 1);
  engine::Prefs::Instance().Save();
  engine::Prefs::SimulateKillAndRestart();

  engine::Random::Seed(99);
  const auto untouched = engine::Random::Next();
  engine::Random::Seed(99);
  EXPECT_TRUE(OrvoAdInternalEventSampling::Apply(draw));
  EXPECT_EQ(engine::Random::Next(), untouched);
}

TEST_F(OrvoAdInternalEventSamplingTest, ADrawAboveThePercentageSwitchesOff) {
  const int draw = NextDraw(23);
  // A draw of 0 would make the percentage below negative.
  ASSERT_GT(draw, 0);
  EXPECT_FALSE(OrvoAdInternalEventSampling::Apply(draw - 1));
  EXPECT_EQ(State(), -1);
}

TEST_F(OrvoAdInternalEventSamplingTest, GoingFromAHundredToZeroDrawsAgainAndIsOnOnlyForADrawOfZero) {
  engine::Random::Seed(1);
  EXPECT_TRUE(OrvoAdInternalEventSampling::Apply(100));
  int onAtZero = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    // The decision is kept per percentage, so without going back to 100 only the first round would
    // draw.
    engine::Prefs::Instance().SetInt(OrvoAdInternalEventSampling::kPercentageKey, 100);
    const int draw = NextDraw(seed);
    const bool on = OrvoAdInternalEventSampling::Apply(0);
    EXPECT_EQ(on, draw == 0) << seed;
    onAtZero += on ? 1 : 0;
  }
  // About 4 zeros are expected in 400 draws, which leaves a wide margin.
  EXPECT_LT(onAtZero, 20);
}

}  // namespace
