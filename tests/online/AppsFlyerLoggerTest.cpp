/*
 * Checks when AppsFlyerLogger sends attribution events and with which parameter. The saved
 * first-install version opens or closes a gate for the events, and the saved launch count, video
 * total and lifetime coins decide which milestones are reported. Tests write those values, call a
 * Track method and compare the recorded events as strings. The logger caches a version number for
 * the whole process, so a test that changes the version normally goes through FirstInstall.
 */
#include "online/AppsFlyerLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/BigNumber.h"
#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "platform/attribution/AttributionSdk.h"
#include "support/AnalyticsRecords.h"
#include "support/SaveStoreFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AppsFlyerLoggerTest : public testing_support::SaveStoreFixture {
 protected:
  AppsFlyerLoggerTest() {
    EnterScene("MainScene");
    // A version that opens the gate, so tests of the events themselves need no setup for it.
    FirstInstall("1.12.0");
  }
  void FirstInstall(const std::string& version) {
    saved.SetVersionCode(version);
    // Without the reset, a version cached by an earlier case or test would decide the gate instead
    // of the one just saved.
    AppsFlyerLogger::ResetVersionForTesting();
  }
  static std::vector<std::string> Tracked() {
    std::vector<std::string> names;
    for (const auto& event : testing_support::AttributionEvents()) {
      // Gives, for example, "launch_1 launch_times=1": event, parameter name, parameter value.
      names.push_back(event.event + " " + event.parameterName + "=" + event.parameterValue);
    }
    return names;
  }

  CommonDataManager& saved = CommonDataManager::Instance();
};

TEST_F(AppsFlyerLoggerTest, OnlyInstallsFirstMadeAfterOnePointFivePointFiveAreTracked) {
  // The limit itself, 1.5.5, is still outside. Parts compare as numbers: 1.12.0 is later than
  // 1.5.5 although it sorts before it as text.
  struct Case {
    const char* version;
    bool tracked;
  } cases[] = {{"", false}, {"1.5", false}, {"1.5.5", false}, {"1.5.6", true}, {"2.0", true}, {"1.12.0", true},
               {"1.2.3.4", false}};
  for (const Case& c : cases) {
    FirstInstall(c.version);
    EXPECT_EQ(AppsFlyerLogger::ShouldTrack(), c.tracked) << c.version;
  }
}

TEST_F(AppsFlyerLoggerTest, AVersionThatReadsAsZeroIsReadAgainButANumberIsKept) {
  FirstInstall("");
  EXPECT_FALSE(AppsFlyerLogger::ShouldTrack());
  // Saved directly, because FirstInstall would also clear the cache under test. The empty version
  // reads as 0 and is read again, 1.6.0 is then kept, and the later 1.0.0 no longer closes the
  // gate.
  saved.SetVersionCode("1.6.0");
  EXPECT_TRUE(AppsFlyerLogger::ShouldTrack()) << "0 is not cached";
  saved.SetVersionCode("1.0.0");
  EXPECT_TRUE(AppsFlyerLogger::ShouldTrack()) << "a version number is cached for the process";
}

TEST_F(AppsFlyerLoggerTest, AnUnreadableFirstInstallVersionClosesTheGateWithoutThrowing) {
  FirstInstall("1..2");
  engine::LogCapture log;
  EXPECT_FALSE(AppsFlyerLogger::ShouldTrack());
  AppsFlyerLogger::TrackLevelEvent(10);
  EXPECT_THAT(Tracked(), IsEmpty());
}

TEST_F(AppsFlyerLoggerTest, TheClosedGateSendsNothing) {
  FirstInstall("1.5.5");
  // Launch 1 is a milestone, so its silence below comes from the gate and not from the count.
  saved.SetLaunchCount(1);
  AppsFlyerLogger::TrackLaunchEvent();
  AppsFlyerLogger::TrackLevelEvent(5);
  AppsFlyerLogger::TrackEvent("iap_user", "iap", "ture");
  EXPECT_THAT(Tracked(), IsEmpty());
}

TEST_F(AppsFlyerLoggerTest, LaunchesAreReportedAtTheirMilestonesOnly) {
  const std::vector<int> milestones{1, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100};
  // Runs from one below the first milestone to one above the last, so both edges are covered.
  for (int count = 0; count <= 101; ++count) {
    saved.SetLaunchCount(count);
    const std::size_t before = Tracked().size();
    AppsFlyerLogger::TrackLaunchEvent();
    const bool milestone = std::find(milestones.begin(), milestones.end(), count) != milestones.end();
    ASSERT_EQ(Tracked().size(), before + (milestone ? 1 : 0)) << count;
    if (milestone) {
      EXPECT_EQ(Tracked().back(), "launch_" + std::to_string(count) + " launch_times=" + std::to_string(count));
    }
  }
  EXPECT_EQ(saved.LaunchCount(), 101) << "the launch event only reads the count";
}

TEST_F(AppsFlyerLoggerTest, VideoTotalsAreReportedAtTheirMilestonesOnly) {
  // The totals 2, 11, 199 and 1001 lie next to milestones and must send nothing.
  for (int total : {1, 2, 10, 11, 50, 199, 200, 1000, 1001}) {
    saved.SetWatchVideoTotal(total);
    AppsFlyerLogger::TrackVideoEvent();
  }
  EXPECT_THAT(Tracked(), ElementsAre("watch_video_1 watch_video_times=1", "watch_video_10 watch_video_times=10",
                                     "watch_video_50 watch_video_times=50", "watch_video_200 watch_video_times=200",
                                     "watch_video_1000 watch_video_times=1000"));
}

TEST_F(AppsFlyerLoggerTest, EveryFifthPlaneLevelAndTheOtherMilestonesAreSent) {
  AppsFlyerLogger::TrackLevelEvent(10);
  // 12 is not a multiple of five, so it is missing from the expected list, while 10 is sent.
  AppsFlyerLogger::TrackLevelEvent(12);
  AppsFlyerLogger::TrackGuideEvent("buy_1_runway");
  AppsFlyerLogger::TrackIapEvent("4.99");
  AppsFlyerLogger::TrackHighEcpmAds("ca-app-pub/7");
  // The three arguments go out unchanged as event, parameter name and value.
  AppsFlyerLogger::TrackEvent("click_sub", "sub", "ture");

  EXPECT_THAT(Tracked(), ElementsAre("max_Plane_10 maxLevel=10", "buy_1_runway guide=1", "buy_4.99 iap=4.99",
                                     "watch_video_high ads_id=ca-app-pub/7", "click_sub sub=ture"));
}

TEST_F(AppsFlyerLoggerTest, EachNewCoinUnitOfTheLifetimeCoinsIsReportedOnceInOrder) {
  AppsFlyerLogger::TrackRevenueEvent();
  EXPECT_THAT(Tracked(), IsEmpty()) << "no lifetime coins yet";

  // The amount is 12.5 in unit 3. The first call reports units 1, 2 and 3 in turn and saves 3 as
  // the last one reported, so the second call has nothing left to send. The 12.5 does not appear
  // in the events.
  NativeDataManager::Instance().SetTotalUserMoney(BigNumber(12.5, 3).ToJson().dump());
  AppsFlyerLogger::TrackRevenueEvent();
  AppsFlyerLogger::TrackRevenueEvent();

  EXPECT_THAT(Tracked(), ElementsAre("get_1_revenue revenue=1", "get_2_revenue revenue=2", "get_3_revenue revenue=3"));
  EXPECT_EQ(saved.CurrentAppsFlyerUnits(), 3);
}

TEST_F(AppsFlyerLoggerTest, UnreadableLifetimeCoinsSendNothing) {
  NativeDataManager::Instance().SetTotalUserMoney(R"({"number": 1})");
  engine::LogCapture log;
  AppsFlyerLogger::TrackRevenueEvent();
  EXPECT_THAT(Tracked(), IsEmpty());
  // The reported unit stays at 0, so a failed read does not mark any unit as already sent.
  EXPECT_EQ(saved.CurrentAppsFlyerUnits(), 0);
}

}  // namespace
