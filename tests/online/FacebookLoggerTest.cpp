/*
 * Checks which app events and purchases FacebookLogger hands to the social SDK, and when it holds
 * them back. Some calls only raise a saved counter until a threshold is passed, others send at
 * once, and the static ones do neither while the SDK is uninitialised. Most tests therefore
 * initialise the SDK first, make their calls, and then compare the SDK's record as text or the
 * counters in CommonDataManager.
 */
#include "online/FacebookLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "platform/social/SocialSdk.h"
#include "support/AnalyticsRecords.h"
#include "support/SaveStoreFixture.h"

namespace {

using platform::SocialSdk;
using testing::ElementsAre;
using testing::IsEmpty;

class FacebookLoggerTest : public testing_support::SaveStoreFixture {
 protected:
  // Initialises the SDK directly, without a FacebookLogger, so no activation is recorded. Outside
  // the slow mode it is ready when this returns, and the tests call the logger straight away.
  static void InitialiseSdk() { SocialSdk::Init([] {}, [](bool) {}); }

  // Writes each event as its name, then " +n" if it has a value to sum, then its parameters. The
  // value is cut to a whole number, and an event without one shows no "+", which keeps the two
  // kinds apart.
  static std::vector<std::string> Sent() {
    std::vector<std::string> events;
    for (const auto& event : SocialSdk::Received().appEvents) {
      std::string text = event.name;
      if (event.valueToSum) text += " +" + std::to_string(static_cast<int>(*event.valueToSum));
      for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
      events.push_back(text);
    }
    return events;
  }

  CommonDataManager& saved = CommonDataManager::Instance();
};

TEST_F(FacebookLoggerTest, VideosAndMembershipViewsShareOneCounterWithTheirOwnThresholds) {
  InitialiseSdk();
  // These views are counted silently. The 26th, made below, is the first that a video reports.
  for (int view = 1; view <= 25; ++view) FacebookLogger::WatchVideo("admob");
  EXPECT_THAT(Sent(), IsEmpty()) << "the 25th counted view sends nothing";

  FacebookLogger::WatchVideo("vungle");
  FacebookLogger::CoinGold("watch_vip");

  // The membership view raised the same counter, from 26 to 27. It is reported under a different
  // event name because the call that passes the threshold decides the event, not the counter.
  EXPECT_EQ(saved.AdViewNumber(), 27);
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_content_view +1 fb_description=vungle",
                                  "fb_mobile_add_payment_info +1 fb_description=watch_vip"));
}

TEST_F(FacebookLoggerTest, TheSixthMembershipViewSendsPaymentInfo) {
  InitialiseSdk();
  // The threshold for membership views is 5, far below the 25 for videos, so the sixth call is the
  // first to send.
  for (int view = 1; view <= 5; ++view) FacebookLogger::CoinGold("watch_vip");
  EXPECT_THAT(Sent(), IsEmpty());
  FacebookLogger::CoinGold("watch_vip");
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_add_payment_info +1 fb_description=watch_vip"));
}

TEST_F(FacebookLoggerTest, FromTheEleventhLaunchOnALaunchIsASearch) {
  InitialiseSdk();
  // Ten launches are counted but not reported; the count has to exceed 10.
  for (int launch = 1; launch <= 10; ++launch) FacebookLogger::Launch("launch");
  EXPECT_THAT(Sent(), IsEmpty());
  FacebookLogger::Launch("launch");
  EXPECT_EQ(saved.LaunchCount(), 11);
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_search +1 fb_description=launch"));
}

TEST_F(FacebookLoggerTest, WhileTheSdkIsNotInitialisedNothingIsSentOrCounted) {
  // 30 is past both view thresholds, so the silence below can only come from the uninitialised SDK
  // and not from a low count.
  saved.SetAdViewNumber(30);
  FacebookLogger::WatchVideo("admob");
  FacebookLogger::CoinGold("watch_vip");
  FacebookLogger::Launch("launch");
  FacebookLogger::LogFBEventValue("daily_launch_5");
  FacebookLogger::LogPurchase("gems_100", 0.99f, "USD", 100);

  EXPECT_EQ(saved.AdViewNumber(), 30);
  EXPECT_EQ(saved.LaunchCount(), 0);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_TRUE(SocialSdk::Received().purchases.empty());
}

TEST_F(FacebookLoggerTest, ALaunchDuringASlowInitialisationIsNotCounted) {
  SocialSdk::SetSlowInitialisation(true);
  // Starts the loggers while the SDK is still initialising, so the launch that follows meets an
  // SDK that is not ready yet.
  testing_support::StartEventLoggerWithTestConfig();
  FacebookLogger::Launch("launch");
  EXPECT_EQ(saved.LaunchCount(), 0);

  engine::LogCapture log;
  // Initialisation completes within these two frames. The log capture is opened just before them
  // so that it catches the success message.
  Host().Step(2);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(SocialSdk::Received().activations, 1) << "activated once initialisation completed";
  EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(),
                          [](const auto& entry) { return entry.message == " Facebook SDK  load success!!"; }));
  FacebookLogger::Launch("launch");
  EXPECT_EQ(saved.LaunchCount(), 1);
}

TEST_F(FacebookLoggerTest, InitOfAnInitialisedSdkOnlyActivatesTheApp) {
  InitialiseSdk();
  FacebookLogger logger;
  logger.Init("Group_0");
  // The one recorded init is the fixture's own; the logger added an activation and no second init.
  EXPECT_EQ(SocialSdk::Received().inits.size(), 1u);
  EXPECT_EQ(SocialSdk::Received().activations, 1);
}

TEST_F(FacebookLoggerTest, TheDirectOperationsSendTheirEvents) {
  InitialiseSdk();
  FacebookLogger::LogFBEventValue("daily_watch_video_10");
  FacebookLogger::HighEcpmAds("ca-app-pub/42");
  FacebookLogger::LogCompletedTutorialEvent("vip_week", 1);
  FacebookLogger::LogUnlockedAchievementEvent("gems_500");
  FacebookLogger logger;
  logger.StartLevel("plane_1.2");
  logger.FinishLevel("plane_1");
  logger.BuyDiamond(100, "gems_100", 0.99);

  // Seven calls give five events, because FinishLevel and BuyDiamond send nothing here. The level
  // text loses its dot on the way, so "plane_1.2" arrives as "plane_12".
  EXPECT_THAT(Sent(), ElementsAre("daily_watch_video_10", "fb_mobile_add_to_wishlist +1 fb_content_id=ca-app-pub/42",
                                  "fb_mobile_tutorial_completion fb_content_id=vip_week fb_success=1",
                                  "fb_mobile_achievement_unlocked +1 fb_description=gems_500",
                                  "fb_mobile_activate_app +1 fb_level=plane_12"));
  EXPECT_EQ(logger.GetDeviceInfo(), "Device Info");
}

TEST_F(FacebookLoggerTest, APurchaseCarriesItsContentTypeCurrencyAndCount) {
  InitialiseSdk();
  FacebookLogger::LogPurchase("gems_500", 4.99f, "EUR", 500);

  ASSERT_EQ(SocialSdk::Received().purchases.size(), 1u);
  const SocialSdk::Purchase& purchase = SocialSdk::Received().purchases[0];
  EXPECT_FLOAT_EQ(purchase.amount, 4.99f);
  EXPECT_EQ(purchase.currency, "EUR");
  // The price travels as the purchase amount, while the number of gems goes into the parameters as
  // text. The currency is sent twice, as its own field and as a parameter.
  EXPECT_EQ(purchase.parameters, (SocialSdk::Parameters{{"fb_content_id", "gems_500"},
                                                        {"fb_content_type", "buydiamond"},
                                                        {"fb_currency", "EUR"},
                                                        {"fb_num_items", "500"}}));
}

}  // namespace
