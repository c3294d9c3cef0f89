// The game's analytics over the real HTTP transport against the stub backend
// running in this process: a headless game signs in for real, and what its
// tracker uploads is read back from the stub.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "game/GameManager.h"
#include "engine/json/JsonText.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BackendSettings.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "online/QoEventHelper.h"
#include "online/QoEventSettings.h"
#include "online/QoEventTracker.h"
#include "online/QoEventsSendingFailRetryController.h"
#include "StubControl.h"
#include "stub-backend/StubBackend.h"
#include "support/StartupFixture.h"

namespace {

using QoEventSystem::QoEventsSendingFailRetryController;
using QoEventSystem::QoEventTracker;

class AnalyticsAgainstStubTest : public testing_support::StartupFixture {
 protected:
  AnalyticsAgainstStubTest() {
    // The stub reads the key and the salt from the game's own configuration.
    const std::filesystem::path config = std::filesystem::current_path() / "assets/Config";
    stub_backend::StubOptions options;
    options.port = 0;
    options.fixturesDir = (std::filesystem::current_path() / "tools/stub-backend/fixtures").string();
    options.appConfigFile = (config / "app_config.ini").string();
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      if (line.starts_with("POST /v2/in-app-liquidate")) ++liquidatePosts;
    };
    stub = std::make_unique<stub_backend::StubBackend>(options);
    stub->Start();
    BackendSettings::UseLocalPeer(stub->Address());
    QoEventSystem::QoEventSettings::UseLocalPeer(stub->Address());
    engine::HttpClient::UseTransport(std::make_shared<engine::CurlHttpTransport>());
    engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
    // A device whose advertising id is known, so the launch goes out at set-up.
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
    // The real sign-in, against the stub.
    GameManager::SetLoginClient(nullptr);
  }
  ~AnalyticsAgainstStubTest() override {
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
    engine::NetworkReachability::SetOverride(std::nullopt);
    if (stub) stub->Stop();
  }

  // Steps frames, with a little wall time for the transport's thread, until
  // `done` holds, for at most a minute of wall time.
  bool StepUntil(const std::function<bool()>& done) { return testing_support::StepUntil(host, done); }

  // A control route of the stub through the game's own HTTP client.
  engine::Json Control(const std::string& path, const std::string& body = "") {
    const auto answer = testing_support::StubControl(host, stub->Address(), path, body);
    EXPECT_TRUE(answer) << path;
    return answer.value_or(engine::Json::object());
  }

  std::vector<std::string> MonetizationNames() {
    std::vector<std::string> names;
    const engine::Json answer = Control("/stub/analytics?kind=monetization");
    for (const auto& record : answer["records"]) {
      names.push_back(record["event_name"].get<std::string>());
    }
    return names;
  }

  std::vector<std::string> BehaviourNames() {
    std::vector<std::string> names;
    const engine::Json answer = Control("/stub/analytics?kind=behavior");
    for (const auto& record : answer["records"]) names.push_back(record["event_name"].get<std::string>());
    return names;
  }

  // Until the stub holds `count` monetization records.
  bool AwaitMonetizationRecords(std::size_t count) {
    return StepUntil([&] { return MonetizationNames().size() >= count; });
  }

  int LiquidatePosts() {
    std::lock_guard lock(logMutex);
    return liquidatePosts;
  }

  static const std::vector<QoEventSystem::QoMonetizationEventModel>& Queued() {
    return QoEventTracker::Instance().MonetizationHandler().Queue().QueuedEvents();
  }

  std::unique_ptr<stub_backend::StubBackend> stub;
  std::mutex logMutex;
  int liquidatePosts = 0;
};

TEST_F(AnalyticsAgainstStubTest, AFirstLaunchDeliversItsTwoLaunchRecordsAfterSignIn) {
  Boot();
  ASSERT_TRUE(StepUntil([] { return !CommonDataManager::Instance().UserID().empty(); })) << "the sign-in";
  ASSERT_TRUE(AwaitMonetizationRecords(2));

  // The two launch records go out one right after the other and may arrive
  // in either order.
  engine::Json records = Control("/stub/analytics?kind=monetization")["records"];
  ASSERT_EQ(records.size(), 2u);
  if (records[0]["custom_local_event_id"] == 2) std::swap(records[0], records[1]);
  const CommonDataManager& saved = CommonDataManager::Instance();
  EXPECT_EQ(records[0]["event_name"], "first_launch");
  EXPECT_EQ(records[1]["event_name"], "launch");
  for (const auto& record : records) {
    EXPECT_EQ(record["user_id"], saved.UserID());
    EXPECT_TRUE(record["session"].get<std::string>().starts_with(saved.CustomerUserID() + "_")) << record["session"];
  }
  EXPECT_EQ(records[0]["custom_local_event_id"], 1);
  EXPECT_EQ(records[1]["custom_local_event_id"], 2);
  EXPECT_EQ(QoEventsSendingFailRetryController::CurrentInterval(), 0);
}

TEST_F(AnalyticsAgainstStubTest, BehaviourEventsFlowAfterSignInUnderTheStubsWeight) {
  Boot();
  ASSERT_TRUE(StepUntil([] { return !CommonDataManager::Instance().UserID().empty(); })) << "the sign-in";
  // The stub's remote configuration lets every device send (weight 100); the
  // launch's two behaviour records wait for the next scheduled pass.
  host.RunFor(31.0);
  ASSERT_TRUE(StepUntil([&] { return BehaviourNames().size() >= 2; }));
  const engine::Json records = Control("/stub/analytics?kind=behavior")["records"];
  EXPECT_EQ(records[0]["event_name"], "app_launch");
  EXPECT_EQ(records[0]["record"]["from"], "origin");
  EXPECT_EQ(records[1]["event_name"], "game_state_applaunch");
  EXPECT_EQ(records[0]["user_id"], CommonDataManager::Instance().UserID());
  // Sent without the members that hold nothing.
  for (const auto& record : records) {
    for (const auto& [member, value] : record["record"].items()) {
      EXPECT_FALSE(value == false || value == "" || value == 0) << member;
    }
  }
}

TEST_F(AnalyticsAgainstStubTest, UploadsFailingAtTheStubBackOffAndEverythingQueuedArrivesOnceItRecovers) {
  Control("/stub/analytics/fail", R"({"seconds": 3600, "status": 503})");
  Boot();
  // Both launch records are posted and both come back.
  ASSERT_TRUE(StepUntil([&] { return LiquidatePosts() == 2 && Queued().size() == 2; }));
  EXPECT_GT(QoEventsSendingFailRetryController::CurrentInterval(), 0);

  // Held back: a purchase now stays queued without a post.
  QoEventHelper::TrackIAPEvent(0.99, "Pile of diamonds", "USD", "gems_1", "");
  host.Step(3);
  EXPECT_EQ(LiquidatePosts(), 2);
  EXPECT_EQ(Queued().size(), 3u);
  EXPECT_TRUE(MonetizationNames().empty());

  Control("/stub/analytics/fail", R"({"seconds": 0})");
  // The schedule's next pass after the back-off sends the whole queue.
  host.RunFor(65.0);
  ASSERT_TRUE(AwaitMonetizationRecords(3));
  std::vector<std::string> names = MonetizationNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"first_launch", "iap", "launch"}));
  EXPECT_TRUE(StepUntil([] { return QoEventsSendingFailRetryController::CurrentInterval() == 0; }));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(AnalyticsAgainstStubTest, RecordsSavedWhenTheGameLeftArriveAfterAKillAndRestart) {
  Control("/stub/analytics/fail", R"({"seconds": 3600, "status": 503})");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return LiquidatePosts() == 2 && Queued().size() == 2; }));
  // The player switches away (the queues are saved), then the game is killed.
  host.Pause();
  engine::Prefs::SimulateKillAndRestart();
  host.Resume();

  // The next process: its tracker loads what was saved and sends it at set-up.
  Control("/stub/analytics/fail", R"({"seconds": 0})");
  QoEventSystem::QoEventsSendingFailRetryController::Reset();
  QoEventTracker::Instance().RestartForTests();
  QoEventHelper::RestartForTests();
  QoEventHelper::InitQOTrack(false);
  ASSERT_TRUE(AwaitMonetizationRecords(3));
  std::vector<std::string> names = MonetizationNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"first_launch", "launch", "launch"}))
      << "the saved launches and this process's own";
}

TEST_F(AnalyticsAgainstStubTest, TheBatchSentAtTheQuitIsAnsweredBeforeTheProcessEndsAndLeavesTheSave) {
  Boot();
  ASSERT_TRUE(AwaitMonetizationRecords(2));
  QoEventTracker::Instance().MonetizationHandler().ConfigSendingInterval(100);
  QoEventHelper::TrackIAPEvent(0.99, "Pile of diamonds", "USD", "gems_1", "");
  ASSERT_EQ(Queued().size(), 1u);
  // The answer takes a while, but comes within the quit's grace.
  Control("/stub/faults", R"({"route": "/v2/in-app-liquidate", "wait_ms": 400})");
  const std::string key = QoEventTracker::Instance().MonetizationHandler().Queue().SavedEventsKey();
  host.Quit();
  EXPECT_EQ(LiquidatePosts(), 3);
  EXPECT_EQ(engine::Prefs::Instance().GetString(key), "") << "the delivered batch stays in the save";
}

TEST_F(AnalyticsAgainstStubTest, ABatchWhoseAnswerNeverCameGoesAgainWithItsIdsAndTheStubKeepsItOnce) {
  Boot();
  ASSERT_TRUE(AwaitMonetizationRecords(2));
  QoEventTracker::Instance().MonetizationHandler().ConfigSendingInterval(100);
  QoEventHelper::TrackIAPEvent(0.99, "Pile of diamonds", "USD", "gems_1", "");
  // The player leaves; the stub keeps the batch but answers late, and the
  // game is killed before the answer.
  Control("/stub/faults", R"({"route": "/v2/in-app-liquidate", "wait_ms": 1500})");
  host.Pause();
  ASSERT_TRUE(StepUntil([&] { return LiquidatePosts() == 3; })) << "the stub took the batch";
  engine::Prefs::SimulateKillAndRestart();
  host.Resume();

  // The next process sends the saved batch again, under the same local id.
  QoEventSystem::QoEventsSendingFailRetryController::Reset();
  QoEventTracker::Instance().RestartForTests();
  QoEventHelper::RestartForTests();
  QoEventHelper::InitQOTrack(false);
  ASSERT_TRUE(StepUntil([&] { return LiquidatePosts() >= 4 && Queued().empty(); }));
  const engine::Json records = Control("/stub/analytics?kind=monetization&event_name=iap")["records"];
  ASSERT_EQ(records.size(), 1u) << "the copy is dropped";
  std::vector<std::string> names = MonetizationNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"first_launch", "iap", "launch", "launch"}));
}

}  // namespace
