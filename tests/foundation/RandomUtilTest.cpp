/*
 * Checks weighted draws, shuffling, ranged numbers, percentage chances and random strings. The
 * fixture seeds the engine's generator before each test, so frequencies measured over many draws
 * repeat from run to run. Those are compared with a tolerance, while edge cases expect an exact
 * value or exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/RandomUtil.h"

using testing::ElementsAre;

namespace {

class RandomUtilTest : public testing::Test {
 protected:
  void SetUp() override { engine::Random::Seed(20240601); }
  static constexpr int kDraws = 20000;
};

TEST_F(RandomUtilTest, WeightedDrawsFollowTheWeights) {
  // Each entry is a weight, then its value: weight 3 of a total of 4 gives 7 a share of 0.75, and
  // weight 0 keeps 5 from being drawn.
  const std::vector<RandomUtil::RandomObject> positive{{3, 7}, {1, 9}, {0, 5}};
  std::map<int, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[RandomUtil::GetRandomNumberByWeight(positive)];
  EXPECT_EQ(seen.count(5), 0u);
  // Over 20000 draws the standard deviation of this share is about 0.003, so a tolerance of 0.02
  // leaves ample room.
  EXPECT_NEAR(seen[7] / static_cast<double>(kDraws), 0.75, 0.02);

  for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomUtil::GetRandomNumberByWeight({{5, 42}}), 42);
  std::map<std::string, int> texts;
  for (int i = 0; i < kDraws; ++i) {
    ++texts[RandomUtil::GetRandomStringByWeight({{1, "a"}, {1, "b"}, {0, "never"}})];
  }
  EXPECT_EQ(texts.count("never"), 0u);
  EXPECT_NEAR(texts["a"] / static_cast<double>(kDraws), 0.5, 0.02);
}

TEST_F(RandomUtilTest, AWeightedDrawWithoutPositiveTotalIsOutOfRange) {
  EXPECT_THROW(RandomUtil::GetRandomNumberByWeight({}), std::out_of_range);
  EXPECT_THROW(RandomUtil::GetRandomNumberByWeight({{0, 1}, {0, 2}}), std::out_of_range);
  // One positive weight is not enough, since the total counts: 1 - 3 = -2.
  EXPECT_THROW(RandomUtil::GetRandomNumberByWeight({{1, 1}, {-3, 2}}), std::out_of_range);
  EXPECT_THROW(RandomUtil::GetRandomStringByWeight({}), std::out_of_range);
}

// Checked before any copy is made: these used to fill gigabytes first.
TEST_F(RandomUtilTest, AWeightedDrawChecksItsTotalBeforeBuildingItsPool) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_THROW(RandomUtil::GetRandomNumberByWeight({{kMax, 1}, {-kMax, 2}}), std::out_of_range);
  // The weights add up to 4294967294. Wrapped to 32 bits that would be -2 and give out_of_range,
  // so the length_error shows that the sum is kept whole.
  EXPECT_THROW(RandomUtil::GetRandomNumberByWeight({{kMax, 1}, {kMax, 2}}), std::length_error);
  EXPECT_THROW(RandomUtil::GetRandomStringByWeight({{kMax, "a"}, {kMax, "b"}}), std::length_error);
}

TEST_F(RandomUtilTest, RandomSortKeepsTheFirstElementLastAndMixesTheOthers) {
  const std::vector<std::string> input{"a", "b", "c"};
  std::map<std::vector<std::string>, int> orders;
  for (int i = 0; i < 1000; ++i) {
    const auto sorted = RandomUtil::RandomSort(input);
    ASSERT_EQ(sorted.back(), "a");
    ++orders[sorted];
  }
  // With "a" fixed at the end only b, c, a and c, b, a remain, and 1000 tries must show both.
  EXPECT_EQ(orders.size(), 2u);
  EXPECT_THAT(input, ElementsAre("a", "b", "c"));
  EXPECT_TRUE(RandomUtil::RandomSort(std::vector<int>{}).empty());
}

// The upper bound is exclusive, so -2 to 2 gives four values. Equal bounds are the exception and
// return that bound, while a reversed range throws.
TEST_F(RandomUtilTest, GetRandomNumberNeverReturnsTheMaximum) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomUtil::GetRandomNumber(1, 2), 1);
  EXPECT_EQ(RandomUtil::GetRandomNumber(4, 4), 4);
  EXPECT_THROW(RandomUtil::GetRandomNumber(5, 4), std::out_of_range);
  std::map<int, int> seen;
  for (int i = 0; i < 1000; ++i) ++seen[RandomUtil::GetRandomNumber(-2, 2)];
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.count(2), 0u);
}

// The chance behaves like a draw from 0 to 99 that passes when it is at most the rate: 49 lets 50
// of 100 through. A rate of 0 therefore still passes once in a hundred, and it takes -1 to get
// none.
TEST_F(RandomUtilTest, IsInRatePassesRatePlusOneTimesInAHundred) {
  struct Case {
    int rate;
    double expected;
  };
  for (const Case c : {Case{0, 0.01}, Case{-1, 0.0}, Case{49, 0.5}, Case{99, 1.0}, Case{100, 1.0}}) {
    SCOPED_TRACE(c.rate);
    int passed = 0;
    for (int i = 0; i < kDraws; ++i) passed += RandomUtil::IsInRate(c.rate) ? 1 : 0;
    EXPECT_NEAR(passed / static_cast<double>(kDraws), c.expected, 0.01);
  }
}

TEST_F(RandomUtilTest, RandomStringsUseDigitsAndLowerCaseLetters) {
  EXPECT_EQ(RandomUtil::GenerateRandomString(0), "");
  EXPECT_EQ(RandomUtil::GenerateRandomString(-3), "");
  const std::string id = RandomUtil::GenerateRandomString(8);
  EXPECT_EQ(id.size(), 8u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);

  // Equal seeds must give equal strings, which ties the characters to this generator.
  engine::Random::Seed(7);
  const std::string first = RandomUtil::GenerateRandomString(12);
  engine::Random::Seed(7);
  EXPECT_EQ(RandomUtil::GenerateRandomString(12), first);
}

}  // namespace
