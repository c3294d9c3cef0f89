/*
 * Checks that a dotted version becomes one comparable number and that a part without a number
 * throws a FormatError.
 */
#include <gtest/gtest.h>

#include "foundation/ConvertErrors.h"
#include "foundation/VersionUtils.h"

namespace {

// The parts weigh 10000, 100 and 1, so 1.12.0 gives 10000 + 1200 = 11200. One part or four give 0,
// as does empty text.
TEST(VersionUtils, SpiltVersionWeighsTwoOrThreeParts) {
  struct Case {
    const char* version;
    int expected;
  };
  const Case cases[] = {
      {"1.7.6", 10706}, {"1.7.7", 10707}, {"1.12.0", 11200}, {"2.0", 20000},
      {"3", 0},         {"1.7.6.1", 0},   {"", 0},           {"0.0.99", 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(VersionUtils::SpiltVersion(c.version), c.expected);
  }
  EXPECT_GT(VersionUtils::SpiltVersion("1.7.7"), VersionUtils::SpiltVersion("1.7.6"));
}

TEST(VersionUtils, AnEmptyPartIsAFormatError) {
  EXPECT_THROW(VersionUtils::SpiltVersion("1..2"), foundation::FormatError);
  EXPECT_THROW(VersionUtils::SpiltVersion("1.x"), foundation::FormatError);
}

}  // namespace
