/*
 * Checks which texts the number parser accepts and that it answers with an empty optional, not a
 * partial or clamped value, for the refused ones. Surrounding blanks are allowed; trailing
 * letters, grouping commas and out-of-range values are not.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/text/NumberParse.h"

using engine::NumberParse;

namespace {

TEST(NumberParse, ReadsDecimalTextsWithAPoint) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"1.5", 1.5},   {" 42 ", 42.0}, {"+7", 7.0},       {"-0.25", -0.25},   {"5.", 5.0},
      {".5", 0.5},    {"1e3", 1000.0}, {"1,5", std::nullopt}, {"1,000", std::nullopt}, {"", std::nullopt},
      {"  ", std::nullopt}, {"+", std::nullopt}, {"+-1", std::nullopt}, {"--1", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"12abc", std::nullopt}, {"1e999", std::nullopt},
  };
  // 1e999 is well formed but too large for a double, so it gives nothing rather than infinity.
  for (const auto& c : cases) EXPECT_EQ(NumberParse::Double(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberParse, ReadsWholeNumbersWithinTheirRange) {
  EXPECT_EQ(NumberParse::Int32(" 42 "), 42);
  // The smallest int is written as a difference because 2147483648 by itself does not fit an int.
  EXPECT_EQ(NumberParse::Int32("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(NumberParse::Int32("2147483648"), std::nullopt);
  EXPECT_EQ(NumberParse::Int32("4.5"), std::nullopt);
  EXPECT_EQ(NumberParse::Int32(""), std::nullopt);
  EXPECT_EQ(NumberParse::Int64("9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(NumberParse::Int64("9223372036854775808"), std::nullopt);
}

TEST(NumberParse, FloatRejectsWhatDoesNotFit) {
  EXPECT_EQ(NumberParse::Float("0.5"), 0.5f);
  // 1e39 fits a double but exceeds the largest float, about 3.4e38.
  EXPECT_EQ(NumberParse::Float("1e39"), std::nullopt);
}

}  // namespace
