/*
 * Tests the state kept for each placement id while its ads load: idle, requesting, resting after a
 * failure, or disabled after too many. OnBeginRequest and OnFinishRequest move an id along, and
 * State also ends a rest whose time is up. The main test plays small scripts against a clock set
 * by hand; the others cover the counters, the reset and the interstitial version of the class.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OrvoInterstitialRequestState.h"
#include "ads/OrvoVideoRequestState.h"

namespace {

// One step of a script: a failed or a successful load of "A" at a time, or
// the state asked at a time.
struct Step {
  // Fail starts a request and ends it badly, Succeed just reports a good end, and Ask changes
  // nothing but the time.
  enum Kind { Fail, Succeed, Ask } kind;
  double at;
  // When empty, the state is not checked after the step.
  std::optional<PlacementIDState> expected = std::nullopt;
};

struct Case {
  const char* name;
  OrvoVideoAdType network;
  // Without settings the defaults apply. With them, the same block is given to admob, vungle and
  // bytedance.
  std::optional<OrvoVideoSingleSDKConfig> settings;
  std::vector<Step> steps;
};

std::vector<Step> Failures(int count, double at = 0.0) {
  return std::vector<Step>(static_cast<std::size_t>(count), Step{Step::Fail, at});
}

std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// A limit or interval of 0 counts as not configured. With Settings(10, 0, 0) a single failure
// therefore leads to a rest of 10 seconds and does not disable the id.
OrvoVideoSingleSDKConfig Settings(int retry, int inARow, int total) {
  OrvoVideoSingleSDKConfig settings;
  settings.id_failure_retry_interval = retry;
  settings.id_max_continous_failure_count = inARow;
  settings.id_max_failure_count = total;
  return settings;
}

// Fourteen failures, each after a success that resets the run.
std::vector<Step> FourteenFailuresWithSuccessesBetween() {
  std::vector<Step> steps;
  for (int i = 0; i < 14; ++i) {
    steps.push_back({Step::Fail, 0.0});
    // The check for Idle after each success shows that the total alone has not disabled the id by
    // the fourteenth failure.
    steps.push_back({Step::Succeed, 0.0, PlacementIDState::Idle});
  }
  return steps;
}

TEST(OrvoVideoRequestState, FailuresRestThenDisableAnIdByTheNetworksLimits) {
  using S = PlacementIDState;
  // The defaults behind these cases are a rest of 90 seconds, 5 failures in a row and 15 in all. A
  // failure at 10 rests until 100: 99.9 is still CalmDown and 100.0 is Idle. A disabled id stays
  // so, even when asked 1000 seconds later. The bytedance settings would disable on the first
  // failure if they were used; instead the id rests for the default 90 seconds.
  const Case cases[] = {
      {"four in a row rest", OrvoVideoAdType::admob, std::nullopt,
       Then(Failures(4), {{Step::Ask, 1.0, S::CalmDown}})},
      {"the fifth in a row disables", OrvoVideoAdType::admob, std::nullopt,
       Then(Failures(5), {{Step::Ask, 1000.0, S::Disable}})},
      {"a rest ends when asked after 90 s", OrvoVideoAdType::admob, std::nullopt,
       {{Step::Fail, 10.0}, {Step::Ask, 99.9, S::CalmDown}, {Step::Ask, 100.0, S::Idle}}},
      {"a configured retry interval", OrvoVideoAdType::admob, Settings(10, 0, 0),
       {{Step::Fail, 0.0}, {Step::Ask, 9.9, S::CalmDown}, {Step::Ask, 10.0, S::Idle}}},
      {"a configured limit in a row", OrvoVideoAdType::vungle, Settings(0, 2, 0),
       Then(Failures(2), {{Step::Ask, 500.0, S::Disable}})},
      {"the fifteenth in all disables though successes came between", OrvoVideoAdType::admob, std::nullopt,
       Then(FourteenFailuresWithSuccessesBetween(), {{Step::Fail, 0.0}, {Step::Ask, 1000.0, S::Disable}})},
      {"a success forgets the rest", OrvoVideoAdType::admob, std::nullopt,
       {{Step::Fail, 0.0}, {Step::Succeed, 1.0}, {Step::Ask, 1.0, S::Idle}}},
      {"bytedance's own settings never count", OrvoVideoAdType::bytedance_union, Settings(10, 1, 1),
       {{Step::Fail, 0.0}, {Step::Ask, 10.0, S::CalmDown}, {Step::Ask, 90.0, S::Idle}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double now = 0.0;
    // Each case gets a new state, so no failures carry over. The clock refers to now, which the
    // loop sets before each step.
    OrvoVideoRequestState state([&now] { return now; });
    OrvoVideoInitializationSDKModels sdks;
    if (c.settings) {
      sdks.admob = c.settings;
      sdks.vungle = c.settings;
      sdks.bytedance = c.settings;
    }
    state.Config(sdks);
    for (const Step& step : c.steps) {
      now = step.at;
      if (step.kind == Step::Fail) state.OnBeginRequest("A");
      if (step.kind == Step::Fail) state.OnFinishRequest(c.network, "A", false, "no fill");
      if (step.kind == Step::Succeed) state.OnFinishRequest(c.network, "A", true, "");
      if (step.expected) {
        EXPECT_EQ(state.State(c.network, "A"), *step.expected) << "at " << step.at;
      }
    }
  }
}

TEST(OrvoVideoRequestState, CountsAreKeptPerIdAndAnEmptyIdChangesNothing) {
  OrvoVideoRequestState state([] { return 0.0; });
  state.OnBeginRequest("A");
  EXPECT_EQ(state.State(OrvoVideoAdType::admob, "A"), PlacementIDState::Requesting);
  state.OnFinishRequest(OrvoVideoAdType::admob, "A", false, "x");
  state.OnFinishRequest(OrvoVideoAdType::admob, "A", false, "x");
  state.OnFinishRequest(OrvoVideoAdType::admob, "A", true, "");
  // A success clears the failures in a row but not the total, which stays at 2. That is how an id
  // with successes in between can still reach the overall limit.
  EXPECT_EQ(state.ContinuousFailures("A"), 0);
  EXPECT_EQ(state.TotalFailures("A"), 2);
  EXPECT_EQ(state.State(OrvoVideoAdType::vungle, "B"), PlacementIDState::Idle);

  state.OnBeginRequest("");
  state.OnFinishRequest(OrvoVideoAdType::admob, "", false, "x");
  EXPECT_EQ(state.State(OrvoVideoAdType::admob, ""), PlacementIDState::Idle);
  EXPECT_EQ(state.TotalFailures(""), 0);
}

TEST(OrvoVideoRequestState, ResetFreesEveryIdButTheLoadingOnes) {
  OrvoVideoRequestState state([] { return 0.0; });
  // Five failures in a row disable "A". They count although no request was begun for them.
  for (int i = 0; i < 5; ++i) state.OnFinishRequest(OrvoVideoAdType::admob, "A", false, "x");
  state.OnBeginRequest("B");
  state.ResetState();
  EXPECT_EQ(state.State(OrvoVideoAdType::admob, "A"), PlacementIDState::Idle);
  // A load under way must keep its state through the reset, since its result is still to come.
  EXPECT_EQ(state.State(OrvoVideoAdType::admob, "B"), PlacementIDState::Requesting);
  EXPECT_EQ(state.TotalFailures("A"), 0);
}

TEST(OrvoInterstitialRequestState, OnlyTheFiveNetworksWithSettingsUseThem) {
  OrvoInterstitialSDKConfigModel sdks;
  OrvoVideoSingleSDKConfig quick;
  quick.id_failure_retry_interval = 10;
  sdks.admob = quick;
  double now = 0.0;
  OrvoInterstitialRequestState state([&now] { return now; });
  state.Config(sdks);
  state.OnFinishRequest(WzInterstitialAdPlatform::admob, "A", false, "x");
  state.OnFinishRequest(WzInterstitialAdPlatform::chartboost, "C", false, "x");
  // Both ids failed at 0. At 10 the configured interval of admob is over, while chartboost, which
  // cannot have settings in this format, rests for the default 90.
  now = 10.0;
  EXPECT_EQ(state.State(WzInterstitialAdPlatform::admob, "A"), InterstitialPlacementIDState::Idle);
  EXPECT_EQ(state.State(WzInterstitialAdPlatform::chartboost, "C"), InterstitialPlacementIDState::CalmDown);
  now = 90.0;
  EXPECT_EQ(state.State(WzInterstitialAdPlatform::chartboost, "C"), InterstitialPlacementIDState::Idle);
}

}  // namespace
