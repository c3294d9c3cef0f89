/*
 * Pins down the text that number formatting produces and shows that it does not depend on the
 * process's locale. The cases sit in one table of callables, which is compared with the expected
 * texts once and then run again before and after switching both the C and the C++ locale to a
 * decimal comma. Comparing the two runs as lists makes the locale check cover new cases as soon as
 * they join the table. The locales are process-wide state, so the test that changes them also puts
 * them back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "support/TempDir.h"

using engine::NumberFormat;

namespace {

// Holds a callable rather than a finished string, so that the formatting happens under whatever
// locale is in effect when it is called. The locale test depends on this.
struct Case {
  const char* name;
  std::function<std::string()> format;
  const char* expected;
};

// Each case names the rule it pins down.
std::vector<Case> Cases() {
  // Ties go away from zero, not to the even neighbour: 2.5 gives 3 and 1234.5 gives 1,235. 0.125
  // is exact in binary, so it is a true tie at two decimals and gives 0.13. 2.675 is stored
  // slightly below the tie, but rounded to 15 significant digits it reads 2.67500000000000, and
  // from there it becomes 2.68. The sign is decided after rounding, which is why -0.001 at two
  // decimals gives 0.00.
  return {
      {"grouped zero", [] { return NumberFormat::Grouped(0); }, "0"},
      {"grouped thousands", [] { return NumberFormat::Grouped(1234567.49); }, "1,234,567"},
      {"grouped half rounds away", [] { return NumberFormat::Grouped(2.5); }, "3"},
      {"grouped negative half rounds away", [] { return NumberFormat::Grouped(-2.5); }, "-3"},
      {"grouped carry adds a group", [] { return NumberFormat::Grouped(999999.5); }, "1,000,000"},
      {"grouped small negative has no sign", [] { return NumberFormat::Grouped(-0.4); }, "0"},
      {"grouped beyond 15 digits pads zeros", [] { return NumberFormat::Grouped(1e20); },
       "100,000,000,000,000,000,000"},
      {"fixed pads decimals", [] { return NumberFormat::Fixed(3.1, 2); }, "3.10"},
      {"fixed exact tie rounds away", [] { return NumberFormat::Fixed(0.125, 2); }, "0.13"},
      {"fixed works on 15 digits", [] { return NumberFormat::Fixed(2.675, 2); }, "2.68"},
      {"fixed carries into the integer", [] { return NumberFormat::Fixed(99.995, 2); }, "100.00"},
      {"fixed one decimal negative", [] { return NumberFormat::Fixed(-1.25, 1); }, "-1.3"},
      {"fixed negative zero has no sign", [] { return NumberFormat::Fixed(-0.001, 2); }, "0.00"},
      {"fixed below one", [] { return NumberFormat::Fixed(0.05, 1); }, "0.1"},
      {"whole half rounds away", [] { return NumberFormat::Whole(2.5); }, "3"},
      {"whole has no groups", [] { return NumberFormat::Whole(1234.4); }, "1234"},
      {"whole negative", [] { return NumberFormat::Whole(-3.5); }, "-4"},
      {"padded short", [] { return NumberFormat::Padded(5, 2); }, "05"},
      {"padded long", [] { return NumberFormat::Padded(123, 2); }, "123"},
      {"padded negative", [] { return NumberFormat::Padded(-5, 2); }, "-05"},
      {"padded smallest", [] { return NumberFormat::Padded(std::numeric_limits<std::int64_t>::min(), 2); },
       "-9223372036854775808"},
      {"g15 hides binary noise", [] { return NumberFormat::General15(0.15 * 100); }, "15"},
      {"g15 sum", [] { return NumberFormat::General15(0.1 + 0.2); }, "0.3"},
      {"g15 third", [] { return NumberFormat::General15(1.0 / 3); }, "0.333333333333333"},
      {"g15 fifteen digits stay fixed", [] { return NumberFormat::General15(123456789012345.0); },
       "123456789012345"},
      {"g15 sixteen digits go scientific", [] { return NumberFormat::General15(1e15); }, "1E+15"},
      {"g15 scientific keeps digits", [] { return NumberFormat::General15(1.5e20); }, "1.5E+20"},
      {"g15 small stays fixed", [] { return NumberFormat::General15(0.0001); }, "0.0001"},
      {"g15 smaller goes scientific", [] { return NumberFormat::General15(0.00001); }, "1E-05"},
      {"g15 negative zero", [] { return NumberFormat::General15(-0.0); }, "0"},
      {"g15 negative", [] { return NumberFormat::General15(-2.5e-7); }, "-2.5E-07"},
      {"g15 not a number", [] { return NumberFormat::General15(std::numeric_limits<double>::quiet_NaN()); }, "NaN"},
      {"g7 single precision product", [] { return NumberFormat::General7(0.15f * 100.0f); }, "15"},
      {"g7 five percent", [] { return NumberFormat::General7(0.05f * 100.0f); }, "5"},
      {"g7 hides float noise", [] { return NumberFormat::General7(1.1f); }, "1.1"},
      {"g7 seven digits", [] { return NumberFormat::General7(1234567.0f); }, "1234567"},
      {"g7 eight digits go scientific", [] { return NumberFormat::General7(16777217.0f); }, "1.677722E+07"},
      {"g15 of a float shows its noise", [] { return NumberFormat::General15(1.1f); }, "1.10000002384186"},
      {"json whole double", [] { return NumberFormat::JsonNumber(20000.0); }, "20000.0"},
      {"json negative whole", [] { return NumberFormat::JsonNumber(-3.0); }, "-3.0"},
      {"json zero", [] { return NumberFormat::JsonNumber(0.0); }, "0.0"},
      {"json fraction", [] { return NumberFormat::JsonNumber(0.5); }, "0.5"},
      {"json large", [] { return NumberFormat::JsonNumber(1e20); }, "1E+20"},
      {"json 15 digits", [] { return NumberFormat::JsonNumber(1234.5678901234567); }, "1234.56789012346"},
      {"format grouped", [] { return NumberFormat::Format(1234.5, "#,0"); }, "1,235"},
      {"format fixed", [] { return NumberFormat::Format(1.5, "F2"); }, "1.50"},
      {"format padded", [] { return NumberFormat::Format(7, "D2"); }, "07"},
      {"format whole", [] { return NumberFormat::Format(2.5, "0"); }, "3"},
      {"format general", [] { return NumberFormat::Format(0.15 * 100, "G"); }, "15"},
      {"format general 7", [] { return NumberFormat::Format(1.0 / 3, "G7"); }, "0.3333333"},
  };
}

// Calls the formatters anew on each use and keeps the table's order, so two results can be
// compared entry by entry.
std::vector<std::string> RunAll() {
  std::vector<std::string> results;
  for (const auto& c : Cases()) results.push_back(c.format());
  return results;
}

// The general forms change to an exponent by size: 0.0001 stays as it is and 0.00001 becomes
// 1E-05, while 1e15 is already too long for 15 digits. The float cases show what the type adds:
// 16777217.0f cannot be held by a float and is stored as 16777216, which at seven digits reads
// 1.677722E+07. 1.1f is clean at seven digits but shows its stored value at fifteen.
TEST(NumberFormat, FormatsEveryCase) {
  for (const auto& c : Cases()) EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(NumberFormat, UnknownFormatIsLoggedAndGivesTheGeneralForm) {
  engine::LogCapture capture;
  // An unknown format still returns a usable number, the same text as "G", and the log entry names
  // the format that was refused.
  EXPECT_EQ(NumberFormat::Format(0.15 * 100, "C2"), "15");
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "C2"));
}

// A number-punctuation facet with ',' as the decimal point, as German or
// French machines have.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds one byte of value 3, a group size, not the character '3'.
  std::string do_grouping() const override { return "\3"; }
};

// Builds a C locale with a comma decimal point in `dir` and makes it the
// process's numeric locale; false when the system cannot build one.
bool SetCommaDecimalCLocale(const std::filesystem::path& dir) {
  {
    // The inner block closes the stream, which writes the source out before localedef reads it.
    std::ofstream source(dir / "comma.src");
    source << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
  }
  // -c makes localedef write its result despite warnings, which a source with nothing but
  // LC_NUMERIC can cause. Its output and exit status are dropped because setlocale below decides.
  const std::string command = "localedef -c -i '" + (dir / "comma.src").string() + "' -f UTF-8 '" +
                              (dir / "comma_test").string() + "' >/dev/null 2>&1";
  (void)std::system(command.c_str());
  ::setenv("LOCPATH", dir.c_str(), 1);
  // glibc looks for the compiled locale under LOCPATH, so the variable has to be set first. A null
  // result covers a missing localedef as well as a failed build.
  return std::setlocale(LC_ALL, "comma_test") != nullptr;
}

TEST(NumberFormat, CommaDecimalLocaleChangesNothing) {
  // The reference run has to come before either locale is switched.
  const std::vector<std::string> before = RunAll();
  testing_support::TempDir dir;
  const bool cLocale = SetCommaDecimalCLocale(dir.Path());
  // The new locale object takes ownership of the facet, so nothing here deletes it. A locale
  // combined this way has no name, and installing it therefore leaves the C locale set on the line
  // above alone.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  if (cLocale) {
    char printed[16];
    // Proves that printf-style output really uses the comma now; otherwise the comparison below
    // could pass without testing anything.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5") << "the comma locale is not in effect";
  }

  EXPECT_EQ(RunAll(), before);
  EXPECT_EQ(engine::NumberParse::Double("1.5"), 1.5);
  // The comma text is refused as a whole, neither read as 1.5 nor cut short to 1.
  EXPECT_EQ(engine::NumberParse::Double("1,5"), std::nullopt);

  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");
  // The skip comes last, when the C++ locale checks have already run and both locales are
  // restored, so a failure above still counts.
  if (!cLocale) GTEST_SKIP() << "localedef is missing: only the C++ locale was switched";
}

}  // namespace
