/*
 * Runs the game clock against a fake device clock and scripted server answers, and checks the
 * corrected time it publishes in the game state. A good answer sets the lead, device seconds less
 * server seconds, which is then subtracted from the device clock; a failed one leaves the lead as
 * it was. Requests need a saved user id and go out when the clock is made, at each resume and,
 * during the first run, at remote configuration notices. Answers are therefore scripted before the
 * clock is made.
 */
#include "board/GameTimeManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/resource/Resources.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "rewards/FreeDiamondManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"

namespace {

constexpr std::int64_t kDeviceSeconds = 1767225600;  // 2026-01-01 00:00:00 UTC
// The user id follows the slash as the last part of the path. The host has to match the server
// address written to the configuration below.
constexpr const char* kSyncRoute = "https://backend.test/kpx/sync_time/";

// Notes the corrected time when the app resumes; made after the clock, so it
// hears of the resume after it.
class ResumeProbe : public engine::Component {
 public:
  // Stays 0 until the first resume.
  std::int64_t seenAtResume = 0;

 protected:
  void OnApplicationPause(bool paused) override {
    if (!paused) seenAtResume = GameStateManager::Instance().CurrentUTCTimeSeconds();
  }
};

class GameTimeManagerTest : public testing_support::SaveStoreFixture {
 protected:
  GameTimeManagerTest()
      : clock(std::make_shared<engine::FakeDeviceClock>(kDeviceSeconds * 1000)),
        transport(std::make_shared<engine::FakeHttpTransport>()) {
    // Opened for appending, so anything already in the file stays. The stream is a temporary and
    // closes at the end of the statement, which puts the text on disk before the lines below can
    // need it.
    std::ofstream(engine::Resources::Root() / "Config" / "app_config.ini", std::ios::app)
        << "[app_config]\numengid = u\nplatform = desktop\nClientName = skyport_test\nAppsFlyer = a\n"
           "name = Skyport\npackagename = test.skyport\n"
           "[backend]\nformal_server_address = https://backend.test\n";
    engine::DeviceClock::Install(clock);
    engine::HttpClient::UseTransport(transport);
    EventLogger::Init("Group_0");
    // The cases need a board's free-diamond offer, not its planes and
    // upgrades, whose tables this asset folder does not hold.
    InstanceManager::ManagerFactories& make = InstanceManager::Factories();
    make.positionManager = nullptr;
    make.expManager = nullptr;
    make.userDataManager = nullptr;
    make.equipmentManager = nullptr;
    make.propManager = nullptr;
    make.exchangeStarManager = nullptr;
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_TIME_CORRECT_FROM_SERVER,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++corrections; }));
  }
  // The fake clock is installed for the whole process, so the system clock has to be put back for
  // the tests that follow.
  ~GameTimeManagerTest() override { engine::DeviceClock::ResetToSystem(); }

  GameTimeManager& CreateClock() {
    return *engine::GameObject::Create("GameTimeManager")->AddComponent<GameTimeManager>();
  }

  // The clock syncs when it is made and again at the launch resume of the
  // first frame; both answers have arrived after a few frames.
  GameTimeManager& LaunchClock() {
    GameTimeManager& made = CreateClock();
    DeliverAnswers();
    return made;
  }
  // An answer comes one frame after its request, and the second request goes out in the first
  // frame, so three frames are enough for both.
  void DeliverAnswers() { Host().Step(3); }

  // The next time sync gets this answer one frame after it is sent.
  void AnswerWithServerSeconds(std::int64_t seconds) {
    // The server speaks milliseconds, hence the factor of 1000. Answers queue up: the first one
    // scripted serves the first sync, the next one the second.
    transport->Script(kSyncRoute, engine::HttpResult::Answer(200, "OK", R"({"utc_time":)" +
                                                                            std::to_string(seconds * 1000) + "}"));
  }
  void AnswerWith(engine::HttpResult result) { transport->Script(kSyncRoute, std::move(result)); }

  std::size_t SyncRequests() const {
    std::size_t count = 0;
    for (const auto& request : transport->Requests()) {
      // The route is matched as a part of the address because each request carries a user id
      // behind it; requests to other routes are not counted.
      if (request.url.find(kSyncRoute) != std::string::npos) ++count;
    }
    return count;
  }

  // Lists the outcome of each sync, success or fail, in the order logged.
  std::vector<std::string> SyncResults() const {
    std::vector<std::string> results;
    for (const auto& logged : testing_support::StatisticsEvents()) {
      if (logged.event == GameTimeManager::SYNC_EVENT) results.push_back(logged.parameterValue);
    }
    return results;
  }

  static std::int64_t Corrected() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }

  std::shared_ptr<engine::FakeDeviceClock> clock;
  std::shared_ptr<engine::FakeHttpTransport> transport;
  int corrections = 0;
};

TEST_F(GameTimeManagerTest, WithoutAUserIdNothingIsAskedAndTheDeviceClockHolds) {
  CreateClock();
  Host().Step(3);

  EXPECT_EQ(SyncRequests(), 0u);
  // A sync skipped for want of an id is not logged as a failure either.
  EXPECT_TRUE(SyncResults().empty());
  EXPECT_EQ(Corrected(), kDeviceSeconds);
}

TEST_F(GameTimeManagerTest, ADeviceClockAheadOfTheServerIsCorrectedAtOnceAndEveryFrame) {
  CommonDataManager::Instance().SetUserID("captain 7/a");
  // The board is made before the sync, so its free diamond manager exists when the success is
  // announced and can be marked below.
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  AnswerWithServerSeconds(kDeviceSeconds - 120);
  AnswerWithServerSeconds(kDeviceSeconds - 120);
  GameTimeManager& gameClock = CreateClock();
  // No frame has run since the request, so the plain device time still holds.
  EXPECT_EQ(Corrected(), kDeviceSeconds);

  DeliverAnswers();
  EXPECT_EQ(gameClock.leadTime, 120);
  EXPECT_EQ(Corrected(), kDeviceSeconds - 120);
  clock->AdvanceSeconds(30);
  Host().Step();

  // The device moved on 30 seconds and the lead stayed 120, which gives 30 - 120 = -90 without
  // another sync.
  EXPECT_EQ(Corrected(), kDeviceSeconds - 90);
  EXPECT_EQ(SyncResults(), (std::vector<std::string>{"success", "success"}));
  EXPECT_TRUE(GameStateManager::Instance().HasSyncTimeSuccess);
  EXPECT_TRUE(InstanceManager::Instance().FreeDiamondManager()->HasSyncTimeSuccess);
  EXPECT_EQ(corrections, 2);
  // The space and the slash in the id are percent-encoded; a bare slash would split the id into
  // two path parts.
  EXPECT_EQ(transport->Requests().at(0).url, "https://backend.test/kpx/sync_time/captain%207%2Fa");
}

TEST_F(GameTimeManagerTest, AServerTimeFromTheFirstDayOf2020IsTakenWhateverTheDeviceClockSays) {
  CommonDataManager::Instance().SetUserID("captain_7");
  // The lower limit itself is still accepted; the case with bad answers below tries the
  // millisecond before 2020.
  AnswerWithServerSeconds(GameTimeManager::EARLIEST_SERVER_SECONDS);
  GameTimeManager& gameClock = LaunchClock();

  // One answer is scripted, so only the first of the two launch syncs is checked.
  EXPECT_EQ(SyncResults().front(), "success");
  EXPECT_EQ(gameClock.leadTime, kDeviceSeconds - GameTimeManager::EARLIEST_SERVER_SECONDS);
}

TEST_F(GameTimeManagerTest, AFailedSyncKeepsTheOffsetOfTheLastSuccess) {
  CommonDataManager::Instance().SetUserID("captain_7");
  AnswerWithServerSeconds(kDeviceSeconds - 120);
  AnswerWith(engine::HttpResult::Answer(500, "Internal Server Error"));
  GameTimeManager& gameClock = LaunchClock();

  EXPECT_EQ(SyncRequests(), 2u);
  EXPECT_EQ(SyncResults(), (std::vector<std::string>{"success", "fail"}));
  EXPECT_EQ(gameClock.leadTime, 120);
  // The correction notice is sent for the success alone, not for the failed sync after it.
  EXPECT_EQ(corrections, 1);
}

TEST_F(GameTimeManagerTest, AnAnswerWithoutAServerTimeCountsAsAFailedSync) {
  CommonDataManager::Instance().SetUserID("captain_7");
  const char* bodies[] = {
      "", R"({"utc_time":0})", R"({"other":5})", "not json",
      // seconds where milliseconds belong: January 1970
      R"({"utc_time":1767225600})",
      // the last millisecond of 2019
      R"({"utc_time":1577836799999})",
  };
  for (const char* body : bodies) AnswerWith(engine::HttpResult::Answer(200, "OK", body));
  // Not Modified is no success and carries no time. With the six bodies above it makes seven
  // answers to use up.
  AnswerWith(engine::HttpResult::Answer(304, "Not Modified"));
  GameTimeManager& gameClock = LaunchClock();
  // The launch takes two of the seven answers and each of the five resumes takes one more.
  for (int resumes = 0; resumes < 5; ++resumes) {
    Host().PauseFor(1.0);
    DeliverAnswers();
  }

  EXPECT_EQ(SyncResults(), std::vector<std::string>(7, "fail"));
  EXPECT_EQ(gameClock.leadTime, 0);
  EXPECT_EQ(Corrected(), kDeviceSeconds);
  EXPECT_FALSE(GameStateManager::Instance().HasSyncTimeSuccess);
  EXPECT_EQ(corrections, 0);
}

TEST_F(GameTimeManagerTest, DuringTheFirstRunEveryRemoteConfigurationSyncsAgain) {
  // No user id is saved yet, so neither the creation nor the launch resume sends a request.
  LaunchClock();
  EXPECT_EQ(SyncRequests(), 0u);

  CommonDataManager::Instance().SetUserID("captain_7");
  auto& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
  // No frame runs between the two notices, so the first request is still unanswered when the
  // second goes out; a pending sync does not hold back the next.
  bus.SendNotification(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);

  EXPECT_EQ(SyncRequests(), 2u);
}

TEST_F(GameTimeManagerTest, AfterTheFirstRunTheRemoteConfigurationDoesNotSync) {
  CommonDataManager::Instance().SetFirstEnter(false);
  CommonDataManager::Instance().SetUserID("captain_7");
  GameTimeManager& gameClock = LaunchClock();
  // One request from the creation and one from the launch resume; the notice below must not add a
  // third.
  EXPECT_EQ(SyncRequests(), 2u);

  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
  EXPECT_EQ(SyncRequests(), 2u);

  engine::DestroyImmediate(gameClock.gameObject());
  // The clock has to take its listener off the bus when it is destroyed, or a later notice would
  // reach a dead object.
  EXPECT_FALSE(Varkel::NotificationController::Instance().HasEventListener(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK));
}

TEST_F(GameTimeManagerTest, ResumeHandlersAfterTheClockReadTheTimeOfTheResume) {
  CommonDataManager::Instance().SetUserID("captain_7");
  AnswerWithServerSeconds(kDeviceSeconds - 120);
  AnswerWithServerSeconds(kDeviceSeconds - 120);
  CreateClock();
  // Has to be made after the clock, because the resume reaches the components in that order.
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<ResumeProbe>();
  DeliverAnswers();

  Host().Pause();
  clock->AdvanceSeconds(3600);
  Host().Resume();

  // The hour spent paused is already counted and the old lead of 120 is applied, before the sync
  // sent by this resume has been answered.
  EXPECT_EQ(probe->seenAtResume, kDeviceSeconds + 3600 - 120);
  EXPECT_EQ(SyncRequests(), 3u);
}

TEST_F(GameTimeManagerTest, ABoardMadeAfterTheSyncWaitsForTheNextSuccess) {
  CommonDataManager::Instance().SetUserID("captain_7");
  AnswerWithServerSeconds(kDeviceSeconds);
  // This first board is there when the launch sync succeeds; the one made after the scene change
  // is not.
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  LaunchClock();

  EnterScene("WarEventScene");
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_3);

  EXPECT_TRUE(GameStateManager::Instance().HasSyncTimeSuccess);
  // The flag in the game state outlives the change of board, but the new board's manager starts
  // unsynced and is not caught up from it.
  EXPECT_FALSE(InstanceManager::Instance().FreeDiamondManager()->HasSyncTimeSuccess);
}

}  // namespace
