/*
 * Checks how conversion data travels from the attribution SDK to a game object looked up by name.
 * A request only queues the delivery; the next host step hands it to the receiver component, which
 * stores it for the test. The fixture gives each test a data folder of its own, and Relaunch
 * imitates a new start of the same installation. Scripts replace the default data and have to be
 * set before the step that delivers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/json/Json.h"
#include "engine/resource/DataFolder.h"
#include "platform/attribution/AttributionReceiver.h"
#include "platform/attribution/AttributionSdk.h"
#include "support/TempDir.h"

namespace {

using platform::AttributionSdk;
using testing::ElementsAre;
using testing::IsEmpty;

// Errors go into the same list with a prefix, so one comparison shows both what arrived and by
// which callback.
class Receiver : public engine::Component, public platform::AttributionReceiver {
 public:
  void didReceiveConversionData(const std::string& data) override { received.push_back(data); }
  void didReceiveConversionDataWithError(const std::string& error) override { received.push_back("error: " + error); }
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}
  std::vector<std::string> received;
};

class AttributionSdkDeliveryTest : public testing::Test {
 protected:
  AttributionSdkDeliveryTest() {
    engine::DataFolder::SetRoot(install.Path());
    receiver = engine::GameObject::Create("Callbacks")->AddComponent<Receiver>();
  }
  // The next launch of the same installation.
  void Relaunch() {
    // Reset starts the SDK afresh while the data folder stays, which is how the next delivery can
    // know it is not the first launch. The receiver lives on, so its list is emptied by hand.
    AttributionSdk::Reset();
    receiver->received.clear();
  }

  testing_support::TempDir install;
  engine::HeadlessHost host;
  Receiver* receiver = nullptr;
};

TEST_F(AttributionSdkDeliveryTest, EachLaunchDeliversOnceToTheNamedObjectAndOnlyTheFirstIsTheFirstLaunch) {
  AttributionSdk::RequestConversionData("Callbacks");
  // The repeated request must not lead to a second delivery in the same launch.
  AttributionSdk::RequestConversionData("Callbacks");
  EXPECT_THAT(receiver->received, IsEmpty()) << "never inside the request";
  host.Step();
  ASSERT_EQ(receiver->received.size(), 1u);
  const engine::Json first = engine::Json::parse(receiver->received[0]);
  EXPECT_EQ(first["af_status"], "Organic") << "the shipped setting is an organic install";
  EXPECT_EQ(first["is_first_launch"], true);

  Relaunch();
  AttributionSdk::RequestConversionData("Callbacks");
  host.Step();
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(engine::Json::parse(receiver->received[0])["is_first_launch"], false);
}

TEST_F(AttributionSdkDeliveryTest, AScriptChoosesTheDataAnErrorOrNoDeliveryAtAll) {
  AttributionSdk::ScriptConversionData(AttributionSdk::NonOrganicConversionData(true));
  AttributionSdk::RequestConversionData("Callbacks");
  host.Step();
  Relaunch();
  AttributionSdk::ScriptConversionError("timed out");
  AttributionSdk::RequestConversionData("Callbacks");
  host.Step();
  // Relaunch cleared the data delivered before it, so the error stands alone.
  EXPECT_THAT(receiver->received, ElementsAre("error: timed out"));

  Relaunch();
  AttributionSdk::ScriptConversionData(std::nullopt);
  AttributionSdk::RequestConversionData("Callbacks");
  // Three frames instead of one, so that a late delivery would show up too.
  host.Step(3);
  EXPECT_THAT(receiver->received, IsEmpty());
}

TEST_F(AttributionSdkDeliveryTest, AnObjectWithoutAReceiverGetsNothingAndTheCallsAreRecorded) {
  AttributionSdk::SetDeveloperKey("dev-key");
  AttributionSdk::SetAppId("com.skyportmerge.desktop");
  AttributionSdk::Start("dev-key");
  // The test creates no object of this name, so nothing can be delivered, but the request must
  // still be recorded.
  AttributionSdk::RequestConversionData("Nobody");
  AttributionSdk::SetAndroidId("device-1");
  AttributionSdk::SetCustomerUserId("customer-1");
  AttributionSdk::TrackRichEvent("launch_1", {{"launch_times", "1"}});
  host.Step();

  EXPECT_THAT(receiver->received, IsEmpty());
  const AttributionSdk::Record& record = AttributionSdk::Received();
  EXPECT_EQ(record.developerKey, "dev-key");
  EXPECT_EQ(record.appId, "com.skyportmerge.desktop");
  EXPECT_THAT(record.starts, ElementsAre("dev-key"));
  EXPECT_THAT(record.conversionRequests, ElementsAre("Nobody"));
  EXPECT_EQ(record.androidId, "device-1");
  EXPECT_EQ(record.customerUserId, "customer-1");
  ASSERT_EQ(record.richEvents.size(), 1u);
  EXPECT_EQ(record.richEvents[0].name, "launch_1");
}

}  // namespace
