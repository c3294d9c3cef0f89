/*
 * Checks how the working limits of a network are derived from its optional settings: a positive
 * value is taken as it is, while a missing, zero or negative one is replaced by a default. Retry
 * interval and failure limits run as a table, the cap periods as a plain test.
 */
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "ads/OrvoAdDerivedSettings.h"

namespace {

using namespace OrvoAdDerivedSettings;

struct DerivedCase {
  std::optional<OrvoVideoSingleSDKConfig> settings;
  int retry;
  int continuous;
  int total;
};

void PrintTo(const DerivedCase& c, std::ostream* os) {
  *os << (c.settings ? "settings " + std::to_string(c.settings->id_failure_retry_interval) : std::string("none"));
}

class DerivedSettings : public testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedSettings, PositiveValuesCountAndTheRestTakeTheDefaults) {
  // Missing settings are passed as a null pointer, which the functions must accept.
  const OrvoVideoSingleSDKConfig* settings = GetParam().settings ? &*GetParam().settings : nullptr;
  EXPECT_EQ(RetryIntervalSeconds(settings), GetParam().retry);
  EXPECT_EQ(MaxContinuousFailures(settings), GetParam().continuous);
  EXPECT_EQ(MaxFailures(settings), GetParam().total);
}

// The last row uses different numbers for retry (30), total (20) and continuous failures (3), so
// mixed-up fields would show.
INSTANTIATE_TEST_SUITE_P(OrvoAdDerivedSettings, DerivedSettings,
                         testing::Values(DerivedCase{std::nullopt, 90, 5, 15},
                                         DerivedCase{OrvoVideoSingleSDKConfig{}, 90, 5, 15},
                                         DerivedCase{OrvoVideoSingleSDKConfig{"", "", -3, -1, -2, 0}, 90, 5, 15},
                                         DerivedCase{OrvoVideoSingleSDKConfig{"", "", 30, 20, 3, 2}, 30, 3, 20}));

TEST(OrvoAdDerivedSettings, TheCapPeriodDefaultsDifferBySide) {
  EXPECT_EQ(VideoCapResetSeconds(std::nullopt), 1800);
  EXPECT_EQ(VideoCapResetSeconds(0), 1800);
  EXPECT_EQ(VideoCapResetSeconds(60), 60);
  EXPECT_EQ(InterstitialCapResetSeconds(std::nullopt), 1200);
  EXPECT_EQ(InterstitialCapResetSeconds(-5), 1200);
  EXPECT_EQ(InterstitialCapResetSeconds(60), 60);
}

}  // namespace
