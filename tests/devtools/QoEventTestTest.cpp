/*
 * Taps each sample button of the event panel and reads back what was posted to a fake transport.
 * The transport, the reachability override and the in-memory preferences are put in place before
 * the host boots, because the panel reports events during its own set-up. PostedNames then undoes
 * the encryption and sorts the event names by route, so the checks cover the names, their order
 * and the route each one took.
 */
#include "devtools/QoEventTest.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "devtools/DevScenes.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/host/HeadlessHost.h"
#include "engine/json/JsonText.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "online/QoEventSettings.h"

namespace {

// The posted batches' event names by route, decrypted with the configured
// key.
std::map<std::string, std::vector<std::string>> PostedNames(const engine::FakeHttpTransport& transport,
                                                            std::vector<engine::Json>& records) {
  const std::string& key = QoEventSystem::QoEventSettings::PayloadKey();
  std::map<std::string, std::vector<std::string>> names;
  for (const engine::HttpRequest& request : transport.Requests()) {
    // The body is JSON whose data field holds Base64 text, and under that lies the AES-encrypted
    // batch, so the layers come off in that order before the batch can be parsed.
    const engine::Bytes cipher =
        engine::Base64::Decode(engine::JsonText::Parse(request.body).at("data").get<std::string>());
    const engine::Bytes plain = engine::Aes::EcbPkcs7Decrypt(
        cipher, std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    const engine::Json batch = engine::JsonText::Parse(std::string(plain.begin(), plain.end()));
    EXPECT_EQ(batch.at("user_id"), "dev_panel_user");
    // The route is the last segment of the URL, such as in-app-ad. Batches for one route are
    // appended in posting order, which the exact lists in the test rely on.
    const std::string route = request.url.substr(request.url.rfind('/') + 1);
    for (const engine::Json& record : batch.at("events")) {
      names[route].push_back(record.at("event_name").get<std::string>());
      records.push_back(record);
    }
  }
  return names;
}

TEST(QoEventTestScene, EachOfItsButtonsRecordsItsSampleEventAndItGoesOutAtOnce) {
  engine::Prefs::UseMemory();
  auto transport = std::make_shared<engine::FakeHttpTransport>();
  // Answers the requests with success, so that events are accepted when first sent and a batch is
  // not posted again, which would repeat names in the lists.
  transport->SetFallback({engine::HttpResult::Answer(200, "OK", R"({"status":0,"msg":"ok"})"), 1});
  engine::HttpClient::UseTransport(transport);
  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  engine::HeadlessHost host;
  devtools::DevScenes::Register(host.runtime().Scenes());
  ASSERT_TRUE(host.Boot(QoEventSystem::QoEventTest::kSceneName));
  host.Step(3);

  const auto& events = QoEventSystem::QoEventTest::SampleEvents();
  ASSERT_EQ(events.size(), 17u);
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Button names count from 1 while the samples count from 0, so the last of the seventeen is
    // Sample17.
    engine::GameObject* button = engine::GameObject::Find("Sample" + std::to_string(i + 1));
    ASSERT_NE(button, nullptr) << i;
    host.Tap(engine::Screen::WorldToScreen(button->transform().WorldPosition()));
    host.Step(2);
  }

  std::vector<engine::Json> records;
  const auto names = PostedNames(*transport, records);
  // The panel's own set-up reports a first launch.
  EXPECT_EQ(names.at("in-app-liquidate"),
            (std::vector<std::string>{"first_launch", "launch", "launch", "iap", "subscription", "ad_imp", "ad_click",
                                      "video_imp", "interstitial_imp"}));
  EXPECT_EQ(names.at("in-app-behavior"), (std::vector<std::string>{"level_up", "open_plane_shop"}));
  EXPECT_EQ(names.at("in-app-ad"), (std::vector<std::string>{"launch", "request", "fill", "fill_failed", "impression",
                                                              "click", "mediation_request", "mediation_fill"}));
  for (const engine::Json& record : records) {
    if (record["event_name"] == "iap") {
      EXPECT_EQ(record["order_number"], "GPA.0000-0000-0000-00001");
    }
    if (record["event_name"] == "subscription") {
      EXPECT_NE(record["receipt"].get<std::string>().find("\"productId\":\"vip_weekly\""), std::string::npos)
          << record["receipt"];
    }
  }
  const auto* status = engine::GameObject::Find("Status")->GetComponent<engine::Label>();
  EXPECT_NE(status->Text().find("Last recorded: mediation_fill"), std::string::npos) << status->Text();
  // The override is static and outlives the host, so it is cleared for the tests that follow.
  engine::NetworkReachability::SetOverride(std::nullopt);
}

}  // namespace
