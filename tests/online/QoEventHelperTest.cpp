/*
 * Checks how the helper turns the game's saved state, debug switches and remote settings into
 * calls on the event tracker. The tests read the result from the tracker's common data and from
 * the batches the fake transport received. A test that expects records calls SignedIn before
 * InitQOTrack, since no common data is built without a user id. Host().Step then lets the posts
 * and their answers go through. The first launch takes the first two requests, so tests of later
 * events read from index 2.
 */
#include "online/QoEventHelper.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QoEventTrackerFixture.h"
#include "foundation/debug/DebugManager.h"
#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/RemoteDataManager.h"
#include "platform/attribution/AttributionSdk.h"

namespace {

using QoEventSystem::QoEventAdPlatformEnum;

class QoEventHelperTest : public testing_support::QoEventTrackerFixture {
 protected:
  QoEventHelperTest() { Answer(200); }

  // Must run before InitQOTrack, which builds the common data from these values once. The customer
  // id also leads the session text, and group 3 arrives as the text "3".
  static void SignedIn() {
    CommonDataManager& saved = CommonDataManager::Instance();
    saved.SetUserID("user-7");
    saved.SetUserCountry("FR");
    saved.SetCustomerUserID("skyport_test_1_abcdefgh");
    saved.SetUserGroup(3);
  }
};

TEST_F(QoEventHelperTest, WithoutAUserIdNothingIsSetUp) {
  QoEventHelper::InitQOTrack(false);
  EXPECT_EQ(Tracker().CommonData(), nullptr);
  // The steps give a post time to leave, so the empty list below means that nothing was sent, not
  // that it was too early to look.
  Host().Step(3);
  EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(QoEventHelperTest, TheFirstCallWithAUserIdBuildsTheCommonDataFromTheGamesState) {
  SignedIn();
  QoEventHelper::InitQOTrack(false);
  const QoEventSystem::QoEventBaseData* data = Tracker().CommonData();
  ASSERT_NE(data, nullptr);
  using Editor = OrvoNetwork::DeviceCommonInfoEditor;
  EXPECT_EQ(data->bundle_id, "test.skyport");
  EXPECT_EQ(data->app_name, "Skyport");
  EXPECT_EQ(data->platform, "Android");
  EXPECT_FALSE(data->app_version.empty());
  EXPECT_EQ(data->os_version, "11.2");
  EXPECT_TRUE(data->wifi);
  EXPECT_EQ(data->country_code, "FR");
  EXPECT_EQ(data->user_id, "user-7");
  EXPECT_EQ(data->customer_user_id, "skyport_test_1_abcdefgh");
  EXPECT_EQ(data->appsflyer_device_id, platform::AttributionSdk::DeviceId());
  EXPECT_EQ(data->user_group, "3");
  EXPECT_EQ(data->device_type, "Black001");
  EXPECT_EQ(data->idfv, "");
  EXPECT_EQ(data->idfa, "");
  EXPECT_EQ(data->android_id, Editor::kDeviceId);
  EXPECT_EQ(data->gaid, Editor::kAdvertiseId);
  // The customer id, an underscore and the start time in whole seconds: 1767279845 is 2026-01-01
  // 15:04:05 UTC.
  EXPECT_EQ(data->session, "skyport_test_1_abcdefgh_1767279845");

  // The advertising id was known: this first launch goes out at once.
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(testing_support::kLiquidate), (std::vector<std::string>{"first_launch", "launch"}));
  const engine::Json batch = Batch(transport->Requests().front());
  // The common data keeps "Android" as given; the posted batch carries it in lower case.
  EXPECT_EQ(batch["platform"], "android");
  EXPECT_EQ(batch["country"], "FR");
}

TEST_F(QoEventHelperTest, LaterCallsRefreshTheSwitchesButNotTheCommonData) {
  SignedIn();
  QoEventHelper::InitQOTrack(false);
  // A count of 1 sends a monetization record as soon as it is recorded; the other two kinds wait
  // until three have gathered.
  EXPECT_EQ(Tracker().MonetizationHandler().Queue().TriggerCount(), 1);
  EXPECT_EQ(Tracker().BehaviorHandler().Queue().TriggerCount(), 3);
  EXPECT_EQ(Tracker().AdSDKInternalHandler().Queue().TriggerCount(), 3);
  EXPECT_FALSE(QoEventSystem::QoDebugMode::IsDevHost());
  EXPECT_EQ(Tracker().AdConfig(), "");

  CommonDataManager::Instance().SetUserCountry("JP");
  RemoteDataManager::Instance().AdsConfig = R"({"percent":5})";
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::IsDevelopmentServer_9), true);
  // A value the helper does not use: finding 3 again below shows that the second call sets the
  // count anew.
  Tracker().BehaviorHandler().ConfigSendingInterval(9);
  QoEventHelper::InitQOTrack(false);
  EXPECT_EQ(Tracker().CommonData()->country_code, "FR") << "the common data is built once per process";
  EXPECT_EQ(Tracker().AdConfig(), R"({"percent":5})");
  EXPECT_EQ(Tracker().BehaviorHandler().Queue().TriggerCount(), 3);
  // The debug switches count only where the application has its developer tools, so the expected
  // value follows the build the test runs in.
  EXPECT_EQ(QoEventSystem::QoDebugMode::IsDevHost(), engine::Application::DevToolsEnabled());
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(testing_support::kLiquidate), (std::vector<std::string>{"first_launch", "launch"}))
      << "the launch is reported once";
}

TEST_F(QoEventHelperTest, NetworkNamesMapToPlatformsByTheirExactName) {
  struct Case {
    const char* name;
    std::optional<QoEventAdPlatformEnum> platform;
  };
  // Case and spaces matter: "admob" has a platform, while "AdMob" and "admob " with a trailing
  // space have none.
  for (const Case c : {Case{"admob", QoEventAdPlatformEnum::admob}, Case{"ironsource", QoEventAdPlatformEnum::ironsource},
                       Case{"bytedance_union", QoEventAdPlatformEnum::bytedance_union},
                       Case{"fb_an", QoEventAdPlatformEnum::fb_an}, Case{"AdMob", std::nullopt},
                       Case{"admob ", std::nullopt}, Case{"", std::nullopt}, Case{"unity", std::nullopt}}) {
    EXPECT_EQ(QoEventHelper::mConvertPlatform(c.name), c.platform) << c.name;
  }
}

TEST_F(QoEventHelperTest, AdImpressionsCarryThePlaceAndAnUnknownNetworkRecordsNothing) {
  SignedIn();
  QoEventHelper::InitQOTrack(false);
  Host().Step(3);
  QoEventHelper::TrackVideoEvent("Vungle", AdPlaceName::spin, "p-0");
  QoEventHelper::TrackVideoEvent("vungle", AdPlaceName::spin, "p-1");
  QoEventHelper::TrackInterstitalEvent("ironsource", "level_up", "p-2");
  Host().Step(3);
  // Two launches and two ads make four; a fifth would mean that "Vungle" with its capital letter
  // was recorded. The assert also guards the indexing below.
  ASSERT_EQ(transport->Requests().size(), 4u);
  const engine::Json video = Batch(transport->Requests()[2])["events"][0];
  EXPECT_EQ(video["event_name"], "video_imp");
  EXPECT_EQ(video["ad_platform"], "vungle");
  EXPECT_EQ(video["placement_key"], "spin");
  EXPECT_EQ(video["placement_id"], "p-1");
  EXPECT_EQ(video["place"], "");
  const engine::Json interstitial = Batch(transport->Requests()[3])["events"][0];
  EXPECT_EQ(interstitial["event_name"], "interstitial_imp");
  EXPECT_EQ(interstitial["ad_platform"], "ironsource");
  EXPECT_EQ(interstitial["placement_key"], "level_up");
}

TEST_F(QoEventHelperTest, PurchasesAreIapAndSubscriptionsSubscription) {
  SignedIn();
  QoEventHelper::InitQOTrack(false);
  Host().Step(3);
  QoEventHelper::TrackIAPEvent(0.99, "Pile of diamonds", "EUR", "gems_1", "");
  QoEventHelper::ReportSubEvent(4.99, "VIP", "USD", "vip_week", "");
  Host().Step(3);
  // The two purchases travel in separate batches because monetization records go out at a count of
  // 1, so index 2 holds the purchase and index 3 the subscription.
  ASSERT_EQ(transport->Requests().size(), 4u);
  const engine::Json iap = Batch(transport->Requests()[2])["events"][0];
  EXPECT_EQ(iap["event_name"], "iap");
  EXPECT_EQ(iap["price"], 0.99);
  EXPECT_EQ(iap["product_name"], "Pile of diamonds");
  EXPECT_EQ(iap["currency_code"], "EUR");
  EXPECT_EQ(iap["product_id"], "gems_1");
  EXPECT_EQ(iap["service"], "") << "no receipt, no store";
  const engine::Json sub = Batch(transport->Requests()[3])["events"][0];
  EXPECT_EQ(sub["event_name"], "subscription");
  EXPECT_EQ(sub["product_id"], "vip_week");
}

}  // namespace
