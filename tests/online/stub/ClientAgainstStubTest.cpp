// The backend client over the real HTTP transport against the stub backend
// running in this process on a free port.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BackendSettings.h"
#include "online/BonusFeedClient.h"
#include "online/Client.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/NetworkManager.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "online/ParseRemoteDataHelper.h"
#include "stub-backend/StubBackend.h"
#include "support/SaveStoreFixture.h"

namespace {

using OrvoNetwork::Client;
using OrvoNetwork::ErrorState;

struct Outcome {
  bool succeeded = false;
  std::string output;
  ErrorState state = ErrorState::Unknown;
  std::int32_t code = 0;
};

class ClientAgainstStubTest : public testing_support::SaveStoreFixture {
 protected:
  // The game signs with `gameSalt`; the stub checks with "q7v".
  void StartStub(const std::string& gameSalt = "q7v") {
    const std::filesystem::path config = engine::Resources::Root() / "Config";
    const std::string settings =
        "[app_config]\numengid = u\nplatform = desktop\nClientName = skyport_test\nAppsFlyer = a\n"
        "name = Skyport\npackagename = test.skyport\n[backend]\nformal_server_address = https://backend.test\n";
    std::ofstream(config / "app_config.ini", std::ios::app) << settings << "signing_salt = " << gameSalt << "\n";
    std::filesystem::create_directories(stubConfig.Path());
    std::ofstream(stubConfig.Path() / "app_config.ini") << settings << "signing_salt = q7v\n";
    std::filesystem::copy_file(std::filesystem::current_path() / "assets/Config/SimulatedSocialAccounts.json",
                               stubConfig.Path() / "SimulatedSocialAccounts.json");
    stub_backend::StubOptions options;
    options.port = 0;
    options.fixturesDir = (std::filesystem::current_path() / "tools/stub-backend/fixtures").string();
    options.appConfigFile = (stubConfig.Path() / "app_config.ini").string();
    options.log = [](const std::string&) {};
    stub = std::make_unique<stub_backend::StubBackend>(options);
    stub->Start();
    BackendSettings::UseLocalPeer(stub->Address());
    engine::HttpClient::UseTransport(std::make_shared<engine::CurlHttpTransport>());
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
  }
  ~ClientAgainstStubTest() override {
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
    if (stub) stub->Stop();
  }

  template <typename TOutput>
  std::function<void(const TOutput&)> Succeeds() {
    return [this](const TOutput& output) { outcomes.push_back({true, output.output}); };
  }
  OrvoNetwork::RequestFail Fails() {
    return [this](ErrorState state, std::int32_t code, const std::string&) {
      outcomes.push_back({false, "", state, code});
    };
  }

  // Steps frames (with a little wall time between) until `count` outcomes
  // have come, for at most five seconds.
  void AwaitOutcomes(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (outcomes.size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
    ASSERT_EQ(outcomes.size(), count);
  }

  Outcome SignIn(const std::string& userId) {
    outcomes.clear();
    Client::Login(userId, Succeeds<OrvoNetwork::LoginAPOutput>(), Fails());
    AwaitOutcomes(1);
    return outcomes.empty() ? Outcome{} : outcomes[0];
  }

  testing_support::TempDir stubConfig;
  std::unique_ptr<stub_backend::StubBackend> stub;
  std::vector<Outcome> outcomes;
};

TEST_F(ClientAgainstStubTest, ASignUpMakesAnAccountThatTheNextSignInReuses) {
  StartStub();
  engine::LogCapture log;
  const Outcome first = SignIn("");
  ASSERT_TRUE(first.succeeded);
  ParseRemoteDataHelper().FromJson(first.output);
  const std::string userId = CommonDataManager::Instance().UserID();
  EXPECT_TRUE(userId.starts_with("skyport_")) << userId;
  EXPECT_EQ(CommonDataManager::Instance().UserName(), "Captain_" + userId.substr(userId.find('_') + 1));
  // The unbound account's answer applies without a parse error.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_FALSE(engine::JsonText::Parse(first.output)["user"].contains("sns_profile"));

  const Outcome again = SignIn(userId);
  ASSERT_TRUE(again.succeeded);
  EXPECT_EQ(engine::JsonText::Parse(again.output)["user"]["user_id"], userId);
}

TEST_F(ClientAgainstStubTest, TheAccountOperationsReachTheStub) {
  StartStub();
  const Outcome signUp = SignIn("");
  ASSERT_TRUE(signUp.succeeded);
  ParseRemoteDataHelper().FromJson(signUp.output);
  outcomes.clear();

  CurrencyModel log;
  log.user_id = CommonDataManager::Instance().UserID();
  log.record_count = 1;
  log.record_list.push_back({"BuyPlane", -20, 5});
  Client::UploadCurrencyLog(log, Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::SyncTime(Succeeds<OrvoNetwork::SyncTimeOutput>(), Fails());
  Client::VIPCheckIn(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  std::optional<OrvoNetwork::BonusFeed::BonusFeedOutputModel> feed;
  OrvoNetwork::BonusFeed::Client::QueryBonusFeeds(
      [&](const OrvoNetwork::BonusFeed::QueryBonusFeedOutput& output) {
        feed = output.BonusFeedOutputModel();
        outcomes.push_back({true, output.output});
      },
      Fails());
  AwaitOutcomes(4);
  for (const Outcome& outcome : outcomes) EXPECT_TRUE(outcome.succeeded) << outcome.code;
  ASSERT_TRUE(feed && feed->bonus_feeds);
  EXPECT_EQ(feed->bonus_feeds->size(), 3u);
  EXPECT_EQ((*feed->bonus_feeds)[0].reward.reward_type, "diamond");

  // The diamond log arrived as sent.
  std::optional<engine::Json> logs;
  engine::HttpClient::Instance().Send(engine::HttpRequest::Get(stub->Address() + "/stub/logs"),
                                      [&logs](const engine::HttpResult& result) {
                                        logs = engine::JsonText::Parse(result.body)["logs"];
                                      });
  for (int i = 0; i < 500 && !logs; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  ASSERT_TRUE(logs && logs->size() == 1u);
  EXPECT_EQ((*logs)[0]["log_type"], "review_diamond");
  EXPECT_EQ((*logs)[0]["data"]["record_list"][0]["reason"], "BuyPlane");
  EXPECT_EQ((*logs)[0]["data"]["user_id"], CommonDataManager::Instance().UserID());
}

TEST_F(ClientAgainstStubTest, AWrongSaltIsRefusedAndReachesTheFailure) {
  StartStub("bad");
  const Outcome refused = SignIn("");
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.state, ErrorState::Unknown);
  EXPECT_EQ(refused.code, 403);
}

TEST_F(ClientAgainstStubTest, ADelayedRequestAbortedAtQuitEndsAborted) {
  StartStub();
  const Outcome signUp = SignIn("");
  ASSERT_TRUE(signUp.succeeded);
  ParseRemoteDataHelper().FromJson(signUp.output);
  outcomes.clear();
  // The stub holds the next time sync for ten seconds.
  {
    engine::HttpClient& http = engine::HttpClient::Instance();
    bool scripted = false;
    http.Send(engine::HttpRequest::PostText(stub->Address() + "/stub/faults",
                                            R"({"route":"/kpx/sync_time/","wait_ms":10000})",
                                            {{"Content-Type", "application/json"}}),
              [&scripted](const engine::HttpResult& result) { scripted = result.Succeeded(); });
    for (int i = 0; i < 500 && !scripted; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
    ASSERT_TRUE(scripted);
  }
  Client::SyncTime(Succeeds<OrvoNetwork::SyncTimeOutput>(), Fails());
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  EXPECT_TRUE(outcomes.empty());
  OrvoNetwork::NetworkManager::Instance().AbortAll();
  AwaitOutcomes(1);
  EXPECT_EQ(outcomes[0].state, ErrorState::Aborted);
}

}  // namespace
