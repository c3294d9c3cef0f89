/*
 * Runs the attribution start-up end to end against a scripted SDK. One Init creates the receiver
 * object and hands the SDK its keys and identifiers; after a scene change and two host steps the
 * scripted conversion data can be read from the manager. A separate test, which needs no fixture,
 * covers how conversion text becomes fields.
 */
#include "online/AppsFlyerPlugin.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/AppConfig.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerManager.h"
#include "online/AppsFlyerTrackerCallbacks.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "platform/attribution/AttributionSdk.h"
#include "support/AnalyticsRecords.h"
#include "support/SaveStoreFixture.h"

namespace {

using platform::AttributionSdk;

class AppsFlyerPluginTest : public testing_support::SaveStoreFixture {
 protected:
  // The customer user id is in the save data before any test body runs, because Init passes it on
  // to the SDK.
  AppsFlyerPluginTest() {
    testing_support::StartEventLoggerWithTestConfig();
    CommonDataManager::Instance().SetCustomerUserID("skyport_test_1767225600000_abcdef");
  }
};

TEST_F(AppsFlyerPluginTest, InitMakesThePersistentReceiverStartsTheSdkAndTheDataReachesTheManager) {
  // Scripted ahead of Init, since Init itself requests the conversion data.
  AttributionSdk::ScriptConversionData(AttributionSdk::NonOrganicConversionData(true));

  AppsFlyerPlugin().Init();

  engine::GameObject* object = engine::GameObject::Find(AppsFlyerTrackerCallbacks::kObjectName);
  // Fatal on null, as the next check dereferences the object.
  ASSERT_NE(object, nullptr);
  EXPECT_NE(object->GetComponent<AppsFlyerTrackerCallbacks>(), nullptr);
  const AttributionSdk::Record& record = AttributionSdk::Received();
  EXPECT_EQ(record.developerKey, AppConfig::AppsFlyer());
  EXPECT_EQ(record.appId, AppConfig::PackageName());
  // Comparing the whole list also proves that the SDK was started exactly once.
  EXPECT_EQ(record.starts, std::vector<std::string>{AppConfig::AppsFlyer()});
  EXPECT_EQ(record.conversionRequests, std::vector<std::string>{"AppsFlyerTrackerCallbacks"});
  EXPECT_EQ(record.androidId, OrvoNetwork::OrvoDeviceCommonInfoFetcher::DeviceId());
  EXPECT_EQ(record.customerUserId, "skyport_test_1767225600000_abcdef");

  EnterScene("WarEventScene");
  Host().Step(2);
  EXPECT_NE(engine::GameObject::Find(AppsFlyerTrackerCallbacks::kObjectName), nullptr) << "kept across scenes";
  const OrvoNetwork::AppsFlyerManager& attribution = OrvoNetwork::AppsFlyerManager::Instance();
  EXPECT_EQ(attribution.UserCategory(), "Non-organic");
  EXPECT_EQ(attribution.MediaSource(), "skyport_partners");
  EXPECT_TRUE(attribution.IsFirstLaunch());
  EXPECT_TRUE(attribution.NeedUpdate()) << "no user id yet: the upload waits for the sign-in";
  EXPECT_TRUE(CommonDataManager::Instance().AppflyerUploadPending());
}

TEST(AppsFlyerConversionInfo, FieldsComeFromTheirKeysAndTheFirstLaunchDefaultsDependOnTheData) {
  using OrvoNetwork::AppsFlyerConversionInfo;
  // No text and unreadable text both count as a first launch, while a readable object without the
  // key does not. The field holds text, not a bool.
  EXPECT_EQ(AppsFlyerConversionInfo::Build(std::nullopt).IsFirstLaunch, "true");
  EXPECT_EQ(AppsFlyerConversionInfo::Build("not json").IsFirstLaunch, "true");
  EXPECT_EQ(AppsFlyerConversionInfo::Build(R"({"af_status":"Organic"})").IsFirstLaunch, "false");
  // The unquoted 7 and true check that JSON numbers and booleans become text.
  const AppsFlyerConversionInfo info = AppsFlyerConversionInfo::Build(
      R"({"af_status":"Non-organic","af_channel":"c","af_siteid":"s","campaign_id":7,"campaign":"k",)"
      R"("media_source":"m","is_first_launch":true})");
  EXPECT_EQ(info.UserCategory, "Non-organic");
  EXPECT_EQ(info.AFChannel, "c");
  EXPECT_EQ(info.AFSiteId, "s");
  EXPECT_EQ(info.CampaignID, "7") << "a number is taken as its text";
  EXPECT_EQ(info.Campaign, "k");
  EXPECT_EQ(info.MediaSource, "m");
  EXPECT_EQ(info.IsFirstLaunch, "true");
}

}  // namespace
