/*
 * Checks that numbered placeholders are replaced by position and that other text, including printf
 * marks and braces without a plain number, passes through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Placeholders.h"

using engine::Placeholders;

namespace {

TEST(Placeholders, FillsOnlyKnownPlaceholdersAsPlainText) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Doubled braces are no escape: in {{0}} the inner {0} is filled and the outer pair stays.
  const Case cases[] = {
      {"{0} don`t have {1}", "andoird_config don`t have umengid"},
      {"{1}{0}{1}", "umengidandoird_configumengid"},
      {"no placeholders", "no placeholders"},
      {"{2} is beyond the values", "{2} is beyond the values"},
      {"{x} {} { 0} {0:0} {", "{x} {} { 0} {0:0} {"},
      {"%s %d %n {0}", "%s %d %n andoird_config"},
      {"{{0}}", "{andoird_config}"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Placeholders::Fill(c.pattern, {"andoird_config", "umengid"}), c.expected) << c.pattern;
  }
}

TEST(Placeholders, AValueIsNeverFilledAgain) {
  // The first value is itself the text {1}. Filling inserted text again would give b-b.
  EXPECT_EQ(Placeholders::Fill("{0}-{1}", {"{1}", "b"}), "{1}-b");
  const std::vector<std::string> values = {"x"};
  EXPECT_EQ(Placeholders::Fill("<{0}>", values), "<x>");
}

}  // namespace
