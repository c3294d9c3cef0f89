/*
 * Checks amounts held as a mantissa, `number`, times 1000 to the power of `units`. One amount can
 * have several forms, and the tests fix which calls rewrite it: arithmetic balances up a mantissa
 * above 1,000,000, while comparing and printing scale one below 1000 down. Since these calls
 * change their operands in place, the tests work on fresh copies and check both fields afterwards.
 * The rest covers suffixes, JSON, and infinite or corrupt values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "foundation/BigNumber.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace {

// Expects mantissa and units exactly as held (doubles compared closely).
void ExpectHeld(const BigNumber& n, double number, int units) {
  // The difference of two equal infinities is NaN, which a closeness check would reject, so
  // infinities are compared directly, sign included.
  if (std::isinf(number)) {
    EXPECT_EQ(n.number, number);
  } else {
    // The tolerance grows with the expected value and is never below 1e-9; for 1,000,000 it is
    // 0.001.
    EXPECT_NEAR(n.number, number, 1e-9 * std::max(1.0, std::abs(number)));
  }
  EXPECT_EQ(n.units, units);
}

// The operation is held as a function, so it runs inside the loop under its own trace; `number`
// and `units` are the form expected afterwards.
struct Case {
  const char* name;
  std::function<BigNumber()> run;
  double number;
  int units;
};

TEST(BigNumber, OperationsFollowTheirOwnBalanceAndScaleRules) {
  // Balancing up divides by 1000 until the mantissa is at most 1,000,000: 5e9 with 1 unit becomes
  // 5e6 with 2, then 5000 with 3. Scaling down works the other way while the mantissa is below
  // 1000 and units remain: 5 with 2 units minus 4500 with 1 is 500 with 1, held as 500000 with 0.
  // The two-argument constructor does neither, which is how the cases set up unbalanced values.
  const Case cases[] = {
      {"new number is 0", [] { return BigNumber(); }, 0, 0},
      {"1,000,000 stays balanced", [] { return BigNumber().SetNumber(1000000.0); }, 1000000, 0},
      {"1,000,001 balances up", [] { return BigNumber().SetNumber(1000001.0); }, 1000.001, 1},
      {"1,234,567", [] { return BigNumber().SetNumber(1234567.0); }, 1234.567, 1},
      {"explicit units are never scaled down", [] { return BigNumber().SetNumber(1.0, 8); }, 1, 8},
      {"explicit units still balance up", [] { return BigNumber().SetNumber(5e9, 1); }, 5000, 3},
      {"SetNumber of a number copies both fields", [] { return BigNumber().SetNumber(BigNumber(5e9, 0)); }, 5e9, 0},
      {"SetIntegerNumber cuts toward zero", [] { return BigNumber().SetIntegerNumber(BigNumber(-12.9, 3)); }, -12, 3},
      {"SetIntegerNumber clamps beyond 32 bits",
       [] { return BigNumber().SetIntegerNumber(BigNumber(5e12, 0)); }, 2147483647, 0},
      {"adding a plain amount balances up", [] { return BigNumber(999999.9, 0).Add(0.5); }, 1000.0004, 1},
      {"a plain amount is scaled to the units", [] { return BigNumber(2, 1).Add(500.0); }, 2.5, 1},
      {"adding a smaller number", [] { return BigNumber(5, 2).Add(BigNumber(500, 1)); }, 5.5, 2},
      {"adding a larger number takes its units", [] { return BigNumber(500, 1).Add(BigNumber(5, 2)); }, 5.5, 2},
      {"adding never scales down", [] { return BigNumber(1, 3).Add(BigNumber(1, 3)); }, 2, 3},
      {"subtracting an equal value gives plain 0", [] { return BigNumber(5000, 1).Minus(BigNumber(5000, 1)); }, 0, 0},
      {"subtracting scales a small result down", [] { return BigNumber(5, 2).Minus(BigNumber(4500, 1)); }, 500000, 0},
      {"a negative result becomes 0", [] { return BigNumber(5, 1).Minus(BigNumber(6, 1)); }, 0, 0},
      {"a number with more units is not subtracted", [] { return BigNumber(5000, 1).Minus(BigNumber(1, 2)); }, 5000, 1},
      {"five units apart is still subtracted",
       [] { return BigNumber(1000, 5).Minus(BigNumber(1e15, 0)); }, 999000, 4},
      {"six units apart is not subtracted", [] { return BigNumber(1000, 6).Minus(BigNumber(1e17, 0)); }, 1000, 6},
      {"times a factor below 1 scales down", [] { return BigNumber(2000, 2).Times(0.25); }, 500000, 1},
      {"times a factor below 1 without units", [] { return BigNumber(999, 0).Times(0.5); }, 499.5, 0},
      {"times a factor of at least 1 balances up", [] { return BigNumber(999999, 0).Times(2.0); }, 1999.998, 1},
      {"times a number adds units and balances up", [] { return BigNumber(2000, 1).Times(BigNumber(3000, 2)); }, 6000, 4},
      {"an unbalanced value stays until an operation", [] { return BigNumber(2000000, 0); }, 2000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectHeld(c.run(), c.number, c.units);
  }
}

TEST(BigNumber, OperationsChangeTheReceiverAndReturnIt) {
  BigNumber n;
  // The chain works on one object, 10 + 5 = 15 and then 15 * 2 = 30, and the returned reference
  // must be that object, not a copy.
  BigNumber& same = n.SetNumber(10.0).Add(5.0).Times(2.0);
  EXPECT_EQ(&same, &n);
  ExpectHeld(n, 30, 0);
  const BigNumber other(7, 0);
  n.Minus(other);
  ExpectHeld(other, 7, 0);
}

TEST(BigNumber, ComparisonsAreTrueOnEqualityAndScaleDownInPlace) {
  struct Compare {
    const char* name;
    BigNumber a;
    BigNumber b;
    bool bigger;
    bool biggerAndNotEqual;
  };
  // Both sides are scaled down first, so 1.5 with 2 units becomes 1500 with 1 and equals the other
  // form. Units are then compared before mantissas, and nothing is balanced up: 2000000 with 0
  // units ranks below 1500 with 1.
  const Compare cases[] = {
      {"equal values", BigNumber(1500, 1), BigNumber(1500, 1), true, false},
      {"equal values in other forms", BigNumber(1.5, 2), BigNumber(1500, 1), true, false},
      {"units decide", BigNumber(999999, 0), BigNumber(1000, 1), false, false},
      {"comparisons only scale down", BigNumber(2000000, 0), BigNumber(1500, 1), false, false},
      {"more units win", BigNumber(1000, 2), BigNumber(999999, 1), true, true},
      {"mantissas decide on equal units", BigNumber(1001, 1), BigNumber(1000, 1), true, true},
      {"zero against zero", BigNumber(), BigNumber(), true, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    // A comparison may rewrite both operands, so each call gets its own pair; otherwise the second
    // would start from the form the first had left.
    BigNumber a1 = c.a, b1 = c.b, a2 = c.a, b2 = c.b;
    EXPECT_EQ(a1.IsBiggerThan(b1), c.bigger);
    EXPECT_EQ(a2.IsBiggerAndNotEquals(b2), c.biggerAndNotEqual);
  }

  BigNumber rewritten(1, 8);
  BigNumber small(1, 0);
  EXPECT_TRUE(rewritten.IsBiggerThan(small));
  // The comparison itself turned 1 with 8 units into 1000 with 7, the same amount in another form.
  ExpectHeld(rewritten, 1000, 7);
}

TEST(BigNumber, EqualsComparesUnitsAndIntegerMantissasWithoutNormalising) {
  // Equals does not bring the two sides to a common form, so 1000 with 0 units differs from 1 with
  // 1 unit. Mantissas are cut to integers, so 5.2 and 5.9 both count as 5.
  EXPECT_TRUE(BigNumber(1500, 1).Equals(BigNumber(1500, 1)));
  EXPECT_FALSE(BigNumber(1000, 0).Equals(BigNumber(1, 1)));
  EXPECT_TRUE(BigNumber(5.2, 3).Equals(BigNumber(5.9, 3)));
  EXPECT_FALSE(BigNumber(5.2, 3).Equals(BigNumber(6.0, 3)));
}

TEST(BigNumber, DivideGivesAPlainQuotientAndLeavesItInTheReceiver) {
  BigNumber dividend(3000, 2);
  BigNumber divisor(1500, 1);
  // The mantissas give 3000 / 1500 = 2, and the one unit of difference multiplies that by 1000.
  // The receiver then holds the quotient as a plain number with 0 units.
  EXPECT_DOUBLE_EQ(dividend.Divide(divisor), 2000.0);
  ExpectHeld(dividend, 2000, 0);
  ExpectHeld(divisor, 1500, 1);

  BigNumber smaller(5, 1);
  BigNumber larger(6, 1);
  // A dividend smaller than the divisor returns 0, but the receiver does not become 0: it keeps
  // its own amount, scaled down from 5 with 1 unit to 5000 with 0.
  EXPECT_EQ(smaller.Divide(larger), 0.0);
  ExpectHeld(smaller, 5000, 0);  // as the comparison left it
}

TEST(BigNumber, FixNumberLowerThan1000KeepsTheMantissaAtMostAThousand) {
  BigNumber n(1000, 0);
  EXPECT_EQ(n.FixNumberLowerThan1000(), 1000.0);
  n = BigNumber(2500000, 1);
  // Two steps are needed, 2500000 to 2500 to 2.5, and the units rise from 1 to 3. The limit is
  // inclusive, so the 1000 above stays as it is.
  EXPECT_DOUBLE_EQ(n.FixNumberLowerThan1000(), 2.5);
  EXPECT_EQ(n.units, 3);
}

TEST(BigNumber, AnInfiniteMantissaDoesNotHangTheBalancing) {
  BigNumber n(1e308, 0);
  // The product overflows to infinity, which stays infinite however often it is divided by 1000. A
  // balancing loop that waits for a smaller mantissa would never end.
  n.Times(1e308);
  EXPECT_TRUE(std::isinf(n.number));
  n.FixNumberLowerThan1000();
  EXPECT_TRUE(std::isinf(n.number));
}

TEST(BigNumber, UnitSuffixesComeFromTheInstalledSource) {
  EXPECT_EQ(BigNumber(1, 0).GetDanWei(), "");
  EXPECT_EQ(BigNumber(1, 1).GetDanWei(), "K");
  EXPECT_EQ(BigNumber(1, 4).GetDanWei(), "T");
  // Letter pairs start at 5 units. The second letter runs through 26 values, so 31 is "ba", and
  // the 26 * 26 pairs end at 680, which leaves 681 without a suffix.
  EXPECT_EQ(BigNumber(1, 5).GetDanWei(), "aa");
  EXPECT_EQ(BigNumber(1, 31).GetDanWei(), "ba");
  EXPECT_EQ(BigNumber(1, 4 + 26 * 26 + 1).GetDanWei(), "");
  EXPECT_EQ(BigNumber(1, -1).GetDanWei(), "");

  // The new source knows nothing beyond 2 units, so the checks after it show that suffixes come
  // from the source set last.
  BigNumber::SetUnitSuffixSource([](int units) { return units <= 2 ? std::string(units, 'x') : std::string(); });
  EXPECT_EQ(BigNumber(1, 2).GetDanWei(), "xx");
  EXPECT_EQ(BigNumber(1, 3).GetDanWei(), "");
  EXPECT_EQ(BigNumber(1, 0).GetDanWei(), "");
}

TEST(BigNumber, ToStringShowsGroupedWholeDigitsAndTheSuffix) {
  struct Shown {
    BigNumber value;
    const char* text;
  };
  // Rounding happens after scaling, and halves go away from zero: 999.5 shows as 1,000 and -2500.5
  // as -2,501. 999,999,999 is held as 999999.999 with 1 unit, so it rounds to 1,000,000K without
  // moving to the next suffix.
  const Shown cases[] = {
      {BigNumber(), "0"},
      {BigNumber(999.5, 0), "1,000"},
      {BigNumber(1234.4, 0), "1,234"},
      {BigNumber().SetNumber(1234567.0), "1,235K"},
      {BigNumber().SetNumber(999999999.0), "1,000,000K"},
      {BigNumber(2000000, 0), "2,000,000"},
      {BigNumber(1, 2), "1,000K"},
      {BigNumber(-2500.5, 0), "-2,501"},
      {BigNumber(1500, 4 + 26 * 26 + 1), "1,500"},  // beyond the unit table: digits alone
  };
  // Each case is copied, because ToString may rewrite the number it prints.
  for (auto c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.ToString(), c.text);
  }
  BigNumber scaled(1, 2);
  scaled.ToString();
  // Printing 1 with 2 units as "1,000K" also leaves the number in that form.
  ExpectHeld(scaled, 1000, 1);
}

TEST(BigNumber, JsonKeepsBothFieldsAsStored) {
  EXPECT_EQ(engine::JsonText::Write(BigNumber(20000, 0).ToJson()), R"({"number":20000.0,"units":0})");
  EXPECT_EQ(engine::JsonText::Write(BigNumber(1234.567, 3).ToJson()), R"({"number":1234.567,"units":3})");

  // Reading neither scales nor balances: 1 with 8 units and 5e9 with 0 both come back as they were
  // stored.
  const BigNumber read = BigNumber::FromJson(engine::JsonText::Parse(R"({"number":1,"units":8})"));
  ExpectHeld(read, 1, 8);
  const BigNumber back = BigNumber::FromJson(BigNumber(5e9, 0).ToJson());
  ExpectHeld(back, 5e9, 0);

  // A missing field, a mantissa given as text and a fractional units count are each refused rather
  // than replaced by a default.
  EXPECT_THROW(BigNumber::FromJson(engine::JsonText::Parse(R"({"number":1})")), engine::JsonError);
  EXPECT_THROW(BigNumber::FromJson(engine::JsonText::Parse(R"({"number":"1","units":0})")), engine::JsonError);
  EXPECT_THROW(BigNumber::FromJson(engine::JsonText::Parse(R"({"number":1,"units":0.5})")), engine::JsonError);
}

TEST(BigNumber, AMantissaThatIsNotFiniteIsSavedAsAFiniteOneThatReadsBack) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Saved {
    const char* name;
    double mantissa;
    double readBack;
  };
  const Saved cases[] = {
      {"infinity", kInfinity, 1.79769313486231e308},
      {"minus infinity", -kInfinity, -1.79769313486231e308},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const Saved& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the count to that case's single error.
    engine::LogCapture log;
    const std::string text = engine::JsonText::Write(BigNumber(c.mantissa, 7).ToJson());
    const BigNumber back = BigNumber::FromJson(engine::JsonText::Parse(text));
    EXPECT_TRUE(std::isfinite(back.number)) << text;
    EXPECT_EQ(back.number, c.readBack) << text;
    EXPECT_EQ(back.units, 7);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }
  // Saving an ordinary finite mantissa must log nothing.
  engine::LogCapture log;
  (void)BigNumber(5, 1).ToJson();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A corrupt save can hold any units count. Scaling such an amount down used
// to count the units down one at a time, seconds per comparison; a screen of
// labels and checks against it froze the game. Each copy here is fresh, as
// every read of the save is.
TEST(BigNumber, ScalingDownACorruptAmountWithHugeUnitsFinishesAtOnce) {
  constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Corrupt {
    const char* name;
    double number;
    std::int32_t units;
    double scaledNumber;
    std::int32_t scaledUnits;
  };
  // Zero and negative mantissas never reach 1000 by multiplying, so they go down to 0 units: -2
  // with 2 units becomes -2000000, and -1 with a huge count overflows to minus infinity. The tiny
  // positive one stops after 101 steps, as 5e-300 * 1000^101 = 5000.
  const Corrupt cases[] = {
      {"zero", 0.0, kHuge, 0.0, 0},
      {"negative", -1.0, kHuge, -kInfinity, 0},
      {"minus infinity", -kInfinity, kHuge, -kInfinity, 0},
      {"tiny positive keeps the usual scaling", 5e-300, kHuge, 5000.0, kHuge - 101},
      {"zero with a few units", 0.0, 3, 0.0, 0},
      {"negative with a few units", -2.0, 2, -2000000.0, 0},
  };
  for (const Corrupt& c : cases) {
    SCOPED_TRACE(c.name);
    // No time is measured; the hundred copies make slow scaling show as a long run. The resulting
    // form is the same for each copy, so it is checked only once.
    for (int copy = 0; copy < 100; ++copy) {
      BigNumber shown(c.number, c.units);
      shown.ToString();
      BigNumber compared(c.number, c.units);
      BigNumber balance(20000, 0);
      // The corrupt amount is passed as the argument, to show that a comparison scales down its
      // right-hand side as well.
      balance.IsBiggerThan(compared);
      if (copy == 0) {
        ExpectHeld(shown, c.scaledNumber, c.scaledUnits);
        ExpectHeld(compared, c.scaledNumber, c.scaledUnits);
      }
    }
  }
}

}  // namespace
