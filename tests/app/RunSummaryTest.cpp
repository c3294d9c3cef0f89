/*
 * Checks the one-line run summary in two halves. The parameterised cases fill the struct by hand
 * and compare the formatted text, while the later tests let a headless game run and read the
 * struct back from it. One of those runs has no board and the other boots the whole game, so both
 * the absent and the present board values are covered.
 */
#include "app/RunSummary.h"

#include <gtest/gtest.h>

#include "board/Airport.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "support/StartupFixture.h"

namespace {

// Board values that a case leaves out stay unset, and the formatter then ends the line after the
// frame count.
struct SummaryCase {
  const char* name;
  app::RunSummary summary;
  std::string line;
};

class RunSummaryFormat : public testing::TestWithParam<SummaryCase> {};

TEST_P(RunSummaryFormat, IsOneLine) { EXPECT_EQ(app::FormatRunSummary(GetParam().summary), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RunSummaryFormat,
    testing::Values(
        SummaryCase{"NoBoard", {.gameSeconds = 5.0, .frames = 300}, "skyport: 5.00 s of game time in 300 frames"},
        SummaryCase{"Board", {.gameSeconds = 10.0, .frames = 600, .coins = "20,000", .planes = 3, .flying = 1},
                    "skyport: 10.00 s of game time in 600 frames; coins 20,000; 3 planes (1 flying)"},
        SummaryCase{"OnePlaneAndUnits", {.gameSeconds = 0.5, .frames = 30, .coins = "1,250K", .planes = 1, .flying = 0},
                    "skyport: 0.50 s of game time in 30 frames; coins 1,250K; 1 plane (0 flying)"}),
    [](const testing::TestParamInfo<SummaryCase>& param) { return std::string(param.param.name); });

TEST(RunSummary, WithoutABoardHasOnlyTheClock) {
  engine::HeadlessHost host;
  // Thirty frames are expected to make 0.5 s, so one step is 1/60 s of game time.
  host.Step(30);
  const app::RunSummary summary = app::ReadRunSummary();
  EXPECT_NEAR(summary.gameSeconds, 0.5, 1e-6);
  EXPECT_EQ(summary.frames, 30u);
  EXPECT_FALSE(summary.coins);
  EXPECT_FALSE(summary.planes);
}

class RunSummaryOnTheBoard : public testing_support::StartupFixture {};

TEST_F(RunSummaryOnTheBoard, CountsTheNewPlayersCoinsAndPlanes) {
  Boot();
  // Stops at the first frame in which the board has cells, with 600 frames (10 s) as the limit so
  // that a failed start cannot hang the test.
  for (int frame = 0; frame < 600; ++frame) {
    host.Step();
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    if (board && !board->AirportDic().empty()) break;
  }
  const app::RunSummary summary = app::ReadRunSummary();
  EXPECT_EQ(summary.coins, "20,000");
  // Zero planes must be a set value here, unlike the run without a board, where the field is
  // empty.
  EXPECT_EQ(summary.planes, 0);
  EXPECT_EQ(summary.flying, 0);
}

}  // namespace
