/*
 * Checks the static generator behind Random: repeatable sequences, half-open ranges and weighted
 * picks. The state is shared, so the tests that judge distributions seed it first, which makes
 * their counts repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/random/Random.h"

using engine::Random;

namespace {

std::vector<std::uint64_t> Draws(std::uint64_t seed) {
  // Seeding here restarts the shared sequence, so two calls with the same seed can be compared
  // whatever was drawn between them.
  Random::Seed(seed);
  std::vector<std::uint64_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random::Next());
  return draws;
}

TEST(Random, ASeedRepeatsTheSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, RangeNeverGivesItsMaximum) {
  Random::Seed(1);
  std::map<int, int> seen;
  // Three values are possible (-1, 0 and 1), so 3000 draws give about 1000 each; the bound of 850
  // leaves room for chance.
  for (int i = 0; i < 3000; ++i) ++seen[Random::Range(-1, 2)];
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& [value, count] : seen) {
    EXPECT_GE(value, -1);
    EXPECT_LT(value, 2);
    EXPECT_GT(count, 850) << value;
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(1, 2), 1);
  // An empty range gives its minimum, while a maximum below the minimum throws.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_THROW((void)Random::Range(5, 4), std::out_of_range);
  // The full int range does not overflow.
  for (int i = 0; i < 100; ++i) (void)Random::Range(INT32_MIN, INT32_MAX);
}

TEST(Random, FloatsStayBelowTheirMaximum) {
  Random::Seed(2);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Value();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = Random::Range(2.0f, 3.0f);
    EXPECT_GE(r, 2.0f);
    EXPECT_LT(r, 3.0f);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LT(lowest, 0.01f);
  EXPECT_LT(highest, 1.0f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, WeightedIndexFollowsTheWeights) {
  Random::Seed(3);
  // Weights of zero or less count as nothing, so the total is 3 + 1 = 4 and the expected shares
  // are 3/4 and 1/4.
  const std::array<int, 4> weights = {3, 0, -2, 1};
  std::array<int, 4> counts{};
  for (int i = 0; i < 8000; ++i) ++counts[Random::WeightedIndex(weights)];
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 0);
  EXPECT_NEAR(counts[0] / 8000.0, 0.75, 0.03);
  EXPECT_NEAR(counts[3] / 8000.0, 0.25, 0.03);

  const std::array<int, 1> single = {5};
  EXPECT_EQ(Random::WeightedIndex(single), 0u);
  EXPECT_THROW((void)Random::WeightedIndex(std::span<const int>()), std::out_of_range);
  const std::array<int, 2> none = {0, -1};
  EXPECT_THROW((void)Random::WeightedIndex(none), std::out_of_range);
}

}  // namespace
