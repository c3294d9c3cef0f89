/*
 * Gives the tracker tests a clean tracker over a fake transport, and the means to steer and read
 * it. Answer sets the reply that posts get, Common supplies the data that opens recording, and
 * Batch and EventNamesPostedTo turn posted bodies back into readable records. The tracker, the
 * helper, the retry interval and the network override are shared by the whole process, so the
 * constructor resets them before a test starts.
 */
#pragma once

#include <string>
#include <vector>

#include "BackendClientFixture.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "online/QoDebugMode.h"
#include "online/QoEventHelper.h"
#include "online/QoEventTracker.h"
#include "online/QoEventsSendingFailRetryController.h"

namespace testing_support {

constexpr const char* kLiquidate = "https://analytics.test/v2/in-app-liquidate";
constexpr const char* kBehaviorRoute = "https://analytics.test/v2/in-app-behavior";
constexpr const char* kAdRoute = "https://analytics.test/v2/in-app-ad";

// The tracker over the fake transport, on a clean install with network.
class QoEventTrackerFixture : public BackendClientFixture {
 protected:
  QoEventTrackerFixture()
      : BackendClientFixture("[analytics]\nformal_host = https://analytics.test\ndev_host = http://127.0.0.1:8010\n"
                             "payload_key = 7k2mqRVTWZeHu5wB\n") {
    engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
    QoEventSystem::QoEventsSendingFailRetryController::Reset();
    QoEventSystem::QoDebugMode::isDevHost = false;
    Tracker().RestartForTests();
    QoEventHelper::RestartForTests();
  }
  ~QoEventTrackerFixture() override {
    Tracker().RestartForTests();
    engine::NetworkReachability::SetOverride(std::nullopt);
  }

  static QoEventSystem::QoEventTracker& Tracker() { return QoEventSystem::QoEventTracker::Instance(); }

  // An empty gaid holds the launch records back, which keeps them out of tests that count
  // requests.
  static QoEventSystem::QoEventBaseData Common(const std::string& gaid) {
    QoEventSystem::QoEventBaseData data;
    data.bundle_id = "com.skyportmerge.desktop";
    data.platform = "Android";
    data.country_code = "DE";
    data.customer_user_id = "cust";
    data.user_group = "2";
    data.gaid = gaid;
    return data;
  }

  // Decrypts a posted body with the key as the service knows it, not
  // through the game's own encryption helper.
  static engine::Json Batch(const engine::HttpRequest& request) {
    const engine::Json body = engine::JsonText::Parse(request.body);
    // Must equal payload_key in the constructor's settings, or the posts cannot be read.
    const std::string key = "7k2mqRVTWZeHu5wB";
    const engine::Bytes cipher = engine::Base64::Decode(body.at("data").get<std::string>());
    const engine::Bytes plain = engine::Aes::EcbPkcs7Decrypt(
        cipher, std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    return engine::JsonText::Parse(std::string(plain.begin(), plain.end()));
  }

  // Names come in posting order and, within a batch, in record order, so tests can compare whole
  // sequences.
  std::vector<std::string> EventNamesPostedTo(const std::string& url) const {
    std::vector<std::string> names;
    for (const auto& request : transport->Requests()) {
      if (request.url != url) continue;
      const engine::Json batch = Batch(request);
      for (const auto& record : batch.at("events")) names.push_back(record.at("event_name").get<std::string>());
    }
    return names;
  }

  void Answer(int status, std::string body = "") {
    // Only 200 gets the text "OK"; a 204 goes out with "Server Error" and still counts as arrived,
    // since the status number decides.
    transport->SetFallback({engine::HttpResult::Answer(status, status == 200 ? "OK" : "Server Error", body), 1});
  }
};

}  // namespace testing_support
