/*
 * Pins down how text turns into numbers: which spellings are accepted, how fractions round, where
 * each target overflows and what absent or empty text gives. The table tests name the failing text
 * through SCOPED_TRACE. Further tests cover the captain ID cut from a user ID, JSON key lookup and
 * the null-or-empty checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "foundation/CommonExtensions.h"
#include "foundation/ConvertErrors.h"
#include "foundation/ConvertUtil.h"

using foundation::FormatError;
using foundation::OverflowError;

namespace {

struct IntCase {
  const char* text;
  std::int64_t expected;
};

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.5000001 is past the
// half and gives 3. A sign may lead or trail, with spaces allowed before a trailing one, and
// commas are skipped once the integer part has a digit.
TEST(ConvertUtil, Str2IntReadsTheInvariantDecimalGrammar) {
  const IntCase cases[] = {
      {"42", 42},         {" 42 ", 42},        {"\t7\r\n", 7},     {"-5", -5},          {"+5", 5},
      {"5-", -5},         {"5 -", -5},         {" 5+ ", 5},        {"1,000", 1000},     {"1,,0,00", 1000},
      {"1,", 1},          {"5.", 5},           {".5", 0},          {"0.6", 1},          {"4.5", 4},
      {"2.5", 2},         {"3.5", 4},          {"-2.5", -2},       {"-3.5", -4},        {"2.5000001", 3},
      {"007", 7},         {"-0", 0},           {"2147483647", 2147483647},             {"-2147483648", -2147483648LL},
      {"2147483647.4", 2147483647},            {"1,234.56", 1235},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertUtil::Str2Int(std::string_view(c.text)), c.expected);
  }
}

// Several of these sit close to accepted forms: a space after a leading sign, a sign at both ends,
// a comma before the first digit or after the point.
TEST(ConvertUtil, Str2IntRefusesWhatIsNotANumber) {
  const char* cases[] = {"",   "abc", " ",  "-",   ".",   "1e5",  "1.2.3", "- 5", "-5-", "+-5",
                         ",5", "1.,0", "$5", "(5)", "0x10", "5 5",  "1_000", "Inf", "NaN", "½"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ConvertUtil::Str2Int(std::string_view(text)), FormatError);
  }
}

TEST(ConvertUtil, OutOfRangeValuesOverflow) {
  EXPECT_THROW(ConvertUtil::Str2Int("2147483648"), OverflowError);
  // Rounding comes before the range check: this tie goes to the even 2147483648, one past the int
  // maximum, whereas 2147483647.4 rounds back into range.
  EXPECT_THROW(ConvertUtil::Str2Int("2147483647.5"), OverflowError);
  EXPECT_THROW(ConvertUtil::Str2Int("-2147483649"), OverflowError);
  EXPECT_EQ(ConvertUtil::Str2Long("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ConvertUtil::Str2Long("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(ConvertUtil::Str2Long("9223372036854775808"), OverflowError);
  // The decimal step refuses magnitudes from about 7.9e28 on, whatever the target.
  EXPECT_THROW(ConvertUtil::Str2Double("79228162514264337593543950336"), OverflowError);
  EXPECT_THROW(ConvertUtil::Str2Double("100000000000000000000000000000"), OverflowError);
  // The largest magnitude accepted is 2^96 - 1; the first one refused above is exactly 2^96.
  EXPECT_DOUBLE_EQ(ConvertUtil::Str2Double("79228162514264337593543950335"), 7.9228162514264337593543950335e28);
}

// Absent text gives zero in all three conversions, but empty text gives zero only for Str2Long. A
// lone space is not empty, so it throws there too.
TEST(ConvertUtil, NoneAndEmptyTextFollowEachConversionsRule) {
  EXPECT_EQ(ConvertUtil::Str2Int(std::nullopt), 0);
  EXPECT_THROW(ConvertUtil::Str2Int(""), FormatError);
  EXPECT_EQ(ConvertUtil::Str2Long(std::nullopt), 0);
  EXPECT_EQ(ConvertUtil::Str2Long(""), 0);
  EXPECT_THROW(ConvertUtil::Str2Long(" "), FormatError);
  EXPECT_EQ(ConvertUtil::Str2Double(std::nullopt), 0.0);
  EXPECT_THROW(ConvertUtil::Str2Double(""), FormatError);
}

TEST(ConvertUtil, Str2DoubleGivesTheNearestDouble) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0.1", 0.1}, {"1,234.5", 1234.5}, {"-0.25", -0.25}, {"3-", -3.0}, {" .5 ", 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertUtil::Str2Double(std::string_view(c.text)), c.expected);
  }
  EXPECT_THROW(ConvertUtil::Str2Double("1.5e3"), FormatError);
  // These digits exceed 2^53, so the expected value is the nearest double and not the exact
  // integer.
  EXPECT_EQ(ConvertUtil::Str2Double("123456789012345678"), 123456789012345678.0);
  // Beyond 28 decimals the decimal step rounds to zero.
  EXPECT_EQ(ConvertUtil::Str2Double("0.00000000000000000000000000001"), 0.0);
  EXPECT_EQ(ConvertUtil::Str2Double("0.0000000000000000000000000001"), 1e-28);
}

// Either side of the single underscore may be empty: "abc_" gives "Captain_" and "_x" gives
// "Captain_x". With no underscore, or with two, the result is empty.
TEST(ConvertUtil, UserId2CaptainIdNeedsExactlyOneUnderscore) {
  struct Case {
    std::optional<std::string_view> id;
    const char* expected;
  };
  const Case cases[] = {
      {"abc_123", "Captain_123"}, {"abc_", "Captain_"}, {"_x", "Captain_x"}, {"a_b_c", ""},
      {"abc", ""},                {"", ""},             {std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id.value_or("(none)"));
    EXPECT_EQ(ConvertUtil::UserId2CaptainId(c.id), c.expected);
  }
}

TEST(CommonExtensions, ContainsKeyOnlyForObjectsWithThatMember) {
  using Json = nlohmann::ordered_json;
  EXPECT_TRUE(CommonExtensions::ContainsKey(Json{{"a", 1}}, "a"));
  EXPECT_FALSE(CommonExtensions::ContainsKey(Json{{"a", 1}}, "b"));
  EXPECT_FALSE(CommonExtensions::ContainsKey(Json(), "a"));
  // The array holds "a" as an element, not as a member name, so it does not count.
  EXPECT_FALSE(CommonExtensions::ContainsKey(Json::array({"a"}), "a"));
  EXPECT_FALSE(CommonExtensions::ContainsKey(Json("a"), "a"));
  EXPECT_FALSE(CommonExtensions::ContainsKey(Json(3), "a"));
}

TEST(CommonExtensions, OnlyNoneAndEmptyAreNullOrEmpty) {
  EXPECT_TRUE(CommonExtensions::IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(CommonExtensions::IsNullOrEmpty(""));
  EXPECT_FALSE(CommonExtensions::IsNullOrEmpty(" "));
  EXPECT_TRUE(CommonExtensions::IsValid("x"));
  EXPECT_FALSE(CommonExtensions::IsValid(""));
}

}  // namespace
