// The backend client over the real HTTP transport against the stub backend
// running in this process on a free port.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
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
#include "online/AppsFlyerManager.h"
#include "online/AppsFlyerTrackerCallbacks.h"
#include "online/ParseRemoteDataHelper.h"
#include "online/RemoteDataManager.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/social/SocialSdk.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "social/GameEventHelper.h"
#include "store/PurchaseDataManager.h"
#include "StubControl.h"
#include "stub-backend/StubBackend.h"
#include "support/SaveStoreFixture.h"

namespace {

using OrvoNetwork::Client;
using OrvoNetwork::ErrorState;

// A default Outcome reads as a failure: SignIn returns one when no answer came. A successful entry
// keeps state Unknown and code 0, so `succeeded` is what tells the two cases apart.
struct Outcome {
  bool succeeded = false;
  std::string output;
  ErrorState state = ErrorState::Unknown;
  std::int32_t code = 0;
};

// Callbacks append to `outcomes` while the waiting helpers step the host, so a test starts its
// requests first and then waits. StartStub has to run before the first request, because it points
// the client at the stub's address.
class ClientAgainstStubTest : public testing_support::SaveStoreFixture {
 protected:
  // The game signs with `gameSalt`; the stub checks with "q7v".
  void StartStub(const std::string& gameSalt = "q7v") {
    const std::filesystem::path config = engine::Resources::Root() / "Config";
    // The text ends inside the [backend] section, so the signing_salt line added after it belongs
    // to that section in both files.
    const std::string settings =
        "[app_config]\numengid = u\nplatform = desktop\nClientName = skyport_test\nAppsFlyer = a\n"
        "name = Skyport\npackagename = test.skyport\n[backend]\nformal_server_address = https://backend.test\n";
    // Opened for appending, so whatever the game's configuration already holds stays. The stub
    // gets its own file in another directory, which is what lets the two salts differ.
    std::ofstream(config / "app_config.ini", std::ios::app) << settings << "signing_salt = " << gameSalt << "\n";
    std::filesystem::create_directories(stubConfig.Path());
    std::ofstream(stubConfig.Path() / "app_config.ini") << settings << "signing_salt = q7v\n";
    std::filesystem::copy_file(std::filesystem::current_path() / "assets/Config/SimulatedSocialAccounts.json",
                               stubConfig.Path() / "SimulatedSocialAccounts.json");
    stub_backend::StubOptions options;
    // Port 0 leaves the choice of a free port to the system, so Address() is read after Start().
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
  // Undoes the fetcher override, which is static and would otherwise reach into the next test.
  // `stub` is null when a test never got as far as StartStub.
  ~ClientAgainstStubTest() override {
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
    if (stub) stub->Stop();
  }

  // TOutput can't be deduced from an empty argument list, so the caller names it. The callback
  // holds `this` and must not run after the fixture is gone.
  template <typename TOutput>
  std::function<void(const TOutput&)> Succeeds() {
    return [this](const TOutput& output) { outcomes.push_back({true, output.output}); };
  }
  // Keeps the state and the code and drops the message text.
  OrvoNetwork::RequestFail Fails() {
    return [this](ErrorState state, std::int32_t code, const std::string&) {
      outcomes.push_back({false, "", state, code});
    };
  }

  // Steps frames (with a little wall time between) until `count` outcomes
  // have come, for at most half a minute.
  void AwaitOutcomes(std::size_t count) {
    // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (outcomes.size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
    // Compares for equality, so a surplus answer fails as well as a missing one: with a count of
    // 1, two outcomes fail. The fatal failure returns from this helper alone and the caller runs
    // on, which is why SignIn still checks for an empty list.
    ASSERT_EQ(outcomes.size(), count);
  }

  // An empty id asks for a new account, a stored one signs in to it again. Earlier outcomes are
  // discarded, and the answer is returned without being applied: the saved user id changes once
  // the caller hands the output to ParseRemoteDataHelper.
  Outcome SignIn(const std::string& userId) {
    outcomes.clear();
    Client::Login(userId, Succeeds<OrvoNetwork::LoginAPOutput>(), Fails());
    AwaitOutcomes(1);
    return outcomes.empty() ? Outcome{} : outcomes[0];
  }

  // A control route of the stub: its answer, or none when it failed.
  std::optional<engine::Json> Control(const std::string& path, const std::string& body = "") {
    return testing_support::StubControl(Host(), stub->Address(), path, body);
  }
  // Signs up a fresh account and applies its answer.
  void SignUp() {
    const Outcome signUp = SignIn("");
    ASSERT_TRUE(signUp.succeeded);
    ParseRemoteDataHelper().FromJson(signUp.output);
    // Drops the sign-up's own outcome, so that a later AwaitOutcomes counts just the requests made
    // after it.
    outcomes.clear();
  }

  // Holds the stub's copy of the configuration, apart from the one the game reads.
  testing_support::TempDir stubConfig;
  std::unique_ptr<stub_backend::StubBackend> stub;
  std::vector<Outcome> outcomes;
};

TEST_F(ClientAgainstStubTest, ASignUpMakesAnAccountThatTheNextSignInReuses) {
  StartStub();
  // Capturing starts before the sign-in, so errors logged during the request count as well as
  // those from applying its answer.
  engine::LogCapture log;
  const Outcome first = SignIn("");
  ASSERT_TRUE(first.succeeded);
  ParseRemoteDataHelper().FromJson(first.output);
  const std::string userId = CommonDataManager::Instance().UserID();
  EXPECT_TRUE(userId.starts_with("skyport_")) << userId;
  // The name repeats what follows the first underscore of the id: "skyport_12" would give
  // "Captain_12".
  EXPECT_EQ(CommonDataManager::Instance().UserName(), "Captain_" + userId.substr(userId.find('_') + 1));
  // The unbound account's answer applies without a parse error.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // Looks at the raw answer: the member is left out altogether, not sent as null.
  EXPECT_FALSE(engine::JsonText::Parse(first.output)["user"].contains("sns_profile"));

  const Outcome again = SignIn(userId);
  ASSERT_TRUE(again.succeeded);
  EXPECT_EQ(engine::JsonText::Parse(again.output)["user"]["user_id"], userId);
}

// Puts four different requests in flight together and waits for all of them, then reads back from
// the stub what one of them delivered.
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
  // This request has its own success callback because the test needs the typed model too. It still
  // pushes an outcome, so it counts among the four awaited below.
  OrvoNetwork::BonusFeed::Client::QueryBonusFeeds(
      [&](const OrvoNetwork::BonusFeed::QueryBonusFeedOutput& output) {
        feed = output.BonusFeedOutputModel();
        outcomes.push_back({true, output.output});
      },
      Fails());
  AwaitOutcomes(4);
  // Checks them without regard to order, since the four answers need not arrive in the order of
  // the calls.
  for (const Outcome& outcome : outcomes) EXPECT_TRUE(outcome.succeeded) << outcome.code;
  // Two levels can be empty: `feed` if the callback never ran, and the list inside the model. Both
  // are dereferenced next.
  ASSERT_TRUE(feed && feed->bonus_feeds);
  EXPECT_EQ(feed->bonus_feeds->size(), 3u);
  EXPECT_EQ((*feed->bonus_feeds)[0].reward.reward_type, "diamond");

  // The diamond log arrived as sent.
  std::optional<engine::Json> logs;
  // Goes straight through the HTTP client and not through Client, so no outcome is recorded and
  // the loop below waits on `logs` itself.
  engine::HttpClient::Instance().Send(engine::HttpRequest::Get(stub->Address() + "/stub/logs"),
                                      [&logs](const engine::HttpResult& result) {
                                        logs = engine::JsonText::Parse(result.body)["logs"];
                                      });
  // At least 2.5 seconds of waiting in all (500 rounds of 5 ms) before the test gives up.
  for (int i = 0; i < 500 && !logs; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  // Exactly one entry: the time sync and the check-in sent alongside leave nothing in this list.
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
  // The code is the telling check. Unknown is also the state of a default Outcome, so the state
  // alone would look the same if no answer had come, whereas the code would then be 0.
  EXPECT_EQ(refused.code, 403);
}

// The sign-in is finished and its outcome cleared before the delay is set up, so the one outcome
// awaited at the end can only be that of the time sync.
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
    // The delay must be in place before SyncTime is called, or the stub would answer at once and
    // leave nothing to abort.
    ASSERT_TRUE(scripted);
  }
  Client::SyncTime(Succeeds<OrvoNetwork::SyncTimeOutput>(), Fails());
  // Twenty rounds of 5 ms give the request at least 100 ms to get going, far less than the ten
  // seconds the stub holds it.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  // Still unanswered, so the abort meets a request that is really pending.
  EXPECT_TRUE(outcomes.empty());
  OrvoNetwork::NetworkManager::Instance().AbortAll();
  AwaitOutcomes(1);
  // The wait above may last up to 30 seconds, longer than the stub's delay, so it is the Aborted
  // state and not the mere arrival of an outcome that proves the abort worked.
  EXPECT_EQ(outcomes[0].state, ErrorState::Aborted);
}

// The configuration travels in the sign-in's answer, and applying it spreads the values over
// several singletons. Checking one or more values in each owner shows that its part of the parse
// was reached.
TEST_F(ClientAgainstStubTest, TheStubsConfigurationReachesEveryOwner) {
  StartStub();
  engine::LogCapture log;
  SignUp();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "the parse ran to its end";
  const RemoteDataManager& remote = RemoteDataManager::Instance();
  const CommonDataManager& saved = CommonDataManager::Instance();
  ASSERT_TRUE(remote.AdsConfig.has_value());
  // The ads configuration is kept as text, hence the parse here and the plain text search at the
  // end of the test.
  EXPECT_TRUE(engine::JsonText::Parse(*remote.AdsConfig).contains("placement_config"));
  ASSERT_TRUE(remote.InterstitialAdsConfig.has_value());
  ASSERT_TRUE(PlayableAdManager::Instance().ShopDisplayConfig().has_value());
  EXPECT_EQ(PlayableAdManager::Instance().ShopDisplayConfig()->playLimit, 8);
  EXPECT_EQ(PurchaseDataManager::Instance().VipBonusModel().DailyRewardDiamond, 10);
  EXPECT_FALSE(saved.FreeDiamondBonusStr().empty());
  EXPECT_FALSE(saved.ShareContent().empty());
  EXPECT_EQ(GameEventHelper::Instance().PermanentEventId(), "skyport_season_1");
  EXPECT_EQ(GameStateManager::Instance().LocalNotificationIndex, 2);
  EXPECT_FALSE(saved.IapConfig().empty());
  EXPECT_EQ(remote.QoBehaiviorWeight, 100);
  EXPECT_FALSE(remote.PrivacyConfig.empty());
  EXPECT_EQ(saved.PermanentEventShowLevel(), 7);
  EXPECT_TRUE(saved.IsNewTypeUser());
  // These flags are false after a full parse but true in the test where the parse stops halfway,
  // so they show that the later steps ran.
  EXPECT_FALSE(remote.IsRateUsClose);
  EXPECT_FALSE(remote.IsShakeSortClose) << "shaking sorts the board";
  EXPECT_FALSE(remote.IsMoneyUser);
  // The last step: the high-eCPM ids, which the video configuration uses.
  ASSERT_FALSE(remote.HighEcpmIdList.empty());
  for (const HighEcpmIdModel& entry : remote.HighEcpmIdList) {
    // The id is looked up with a # on both sides, so "ab" matches "#ab#" but not "#abc#".
    EXPECT_NE(remote.AdsConfig->find("#" + entry.id + "#"), std::string::npos) << entry.id;
  }
}

TEST_F(ClientAgainstStubTest, AWrongTypeHalfwayStopsTheStubsConfigurationThere) {
  StartStub();
  // Chosen before the sign-up, because the configuration arrives with that answer.
  ASSERT_TRUE(Control("/stub/remote_config", R"({"variant":"wrong_type_halfway"})"));
  SignUp();
  const RemoteDataManager& remote = RemoteDataManager::Instance();
  // The weight is read ahead of the wrongly typed value and is applied. What the parse would have
  // set after that point stays as it was: there is no rollback and no skipping ahead.
  EXPECT_EQ(remote.QoBehaiviorWeight, 100);
  EXPECT_TRUE(remote.IsRateUsClose);
  EXPECT_TRUE(remote.IsShakeSortClose);
  EXPECT_TRUE(remote.HighEcpmIdList.empty());
}

// Follows one event through its life: query it, read the board unranked, post a score, read the
// board again, then claim before and after the end.
TEST_F(ClientAgainstStubTest, APostedScoreRanksThePlayerAndTheClaimPaysTheFinalBand) {
  StartStub();
  SignUp();
  const std::string userId = CommonDataManager::Instance().UserID();
  ASSERT_TRUE(Control("/stub/events/start", "{}"));

  std::shared_ptr<EventOutputModel> event;
  // Kept for the failure message alone, to show what the stub answered if no event model came out
  // of it.
  std::string feedText;
  Client::QueryEvent(
      [&](const OrvoNetwork::EventUpdateOutput& output) {
        feedText = output.output;
        event = output.CurrentEventModel();
      },
      Fails());
  // A failed request fills `outcomes` but not `event`, so the loop then runs to its limit of at
  // least five seconds and the check below fails.
  for (int i = 0; i < 1000 && !event; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  ASSERT_NE(event, nullptr) << feedText;
  EXPECT_EQ(event->CurrentStatus(), EventStatus::OnGoing);
  EXPECT_EQ(event->RewardList.size(), 6u);

  // Before posting the player has no rank.
  std::shared_ptr<LeaderboardOutputModel> board;
  auto readBoard = [&] {
    // Without the reset the second reading would find the first board still set and return it
    // without waiting for the new answer.
    board.reset();
    Client::QueryLeaderboard(
        event->EventId, [&](const OrvoNetwork::LeaderboardUpdateOutput& output) { board = output.LeaderboardOutputModel(); },
        Fails());
    for (int i = 0; i < 1000 && !board; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
  };
  readBoard();
  ASSERT_NE(board, nullptr);
  // Rank 0 stands for a player who has no score on the board; ranks start at 1.
  EXPECT_EQ(board->UserRank, 0);
  EXPECT_EQ(board->TopList.size(), 50u);
  EXPECT_TRUE(board->NearbyList.empty());

  // Unset means no answer yet. The comparison with true below therefore fails both for a missing
  // answer and for a score that was no new high.
  std::optional<bool> newHigh;
  Client::PostUserScore(event->EventId, BigNumber(2500.0, 9),
                        [&](const OrvoNetwork::ScoreUpdateOutput& output) { newHigh = output.IsNewHighScore(); }, Fails());
  for (int i = 0; i < 1000 && !newHigh; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  EXPECT_EQ(newHigh, true);
  readBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->UserRank, 1);
  EXPECT_EQ(board->TotalPlayCount, 201);
  EXPECT_EQ(board->TopList[0].UserID, userId);
  // Posted as 2500.0 with 9 and listed under unit "10": the number comes back one unit higher than
  // it was sent.
  EXPECT_EQ(board->TopList[0].ScoreUnit, "10");
  ASSERT_EQ(board->NearbyList.size(), 5u);
  // The nearby list begins with the player, who holds rank 1 and has nobody above.
  EXPECT_EQ(board->NearbyList[0].UserID, userId);

  // Not ended yet: 409. Ended: the band of rank 1, then reported as taken.
  std::vector<std::shared_ptr<OrvoNetwork::RewardOutputModel>> claims;
  auto claim = [&] {
    // Cleared for each claim, so that the wait for one outcome isn't met by the previous claim's.
    outcomes.clear();
    Client::ClaimReward(
        event->EventId,
        [&](const OrvoNetwork::RewardUpdateOutput& output) {
          claims.push_back(output.RewardOutputModel());
          outcomes.push_back({true, output.output});
        },
        Fails());
    AwaitOutcomes(1);
  };
  claim();
  // The refusal goes through Fails and adds nothing to `claims`, so three calls leave two entries
  // there.
  EXPECT_EQ(outcomes[0].code, 409);
  ASSERT_TRUE(Control("/stub/events/end", "{}"));
  claim();
  claim();
  ASSERT_EQ(claims.size(), 2u);
  ASSERT_EQ(claims[0]->RewardModelList.size(), 1u);
  EXPECT_EQ(claims[0]->RewardModelList[0].RewardDetail, "500");
  EXPECT_EQ(claims[0]->UserRecord.Rank, 1);
  EXPECT_EQ(claims[0]->UserRecord.HasGotReward, 0);
  EXPECT_EQ(claims[1]->RewardModelList[0].RewardDetail, "500");
  // A repeated claim isn't refused: it brings the same reward of 500 again, and HasGotReward going
  // from 0 to 1 is what tells the player has already taken it.
  EXPECT_EQ(claims[1]->UserRecord.HasGotReward, 1);
}

TEST_F(ClientAgainstStubTest, AFixturePlayerOfTheBoardHasARecordToLookAt) {
  StartStub();
  SignUp();
  std::optional<OrvoNetwork::PlayerNetworkData> record;
  Client::GetPlayerData(
      "pilot_9005",
      [&](const OrvoNetwork::PlayerDataDownloadOutput& output) { record = output.data(); }, Fails());
  std::shared_ptr<OrvoNetwork::LeadboardPlayerInfoModel> player;
  Client::QueryUserInfo(
      "pilot_9005", "skyport_season_1",
      [&](const OrvoNetwork::QueryUserInfoOutput& output) { player = output.PlayerInfo(); }, Fails());
  // Both requests are under way together, so the loop goes on until the slower one has answered.
  for (int i = 0; i < 1000 && (!record || !player); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->user_id, "pilot_9005");
  EXPECT_EQ(record->player_record.owned_planes.size(), 12u);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->UserId, "pilot_9005");
  // The two routes must agree about the same player: the name in the profile is compared with the
  // one in the full record.
  EXPECT_EQ(player->UserName, record->player_info.name);
  EXPECT_GT(player->TopPlaneLevel1, 0);
  EXPECT_LE(player->TopPlaneLevel1, 60);
}

TEST_F(ClientAgainstStubTest, AMalformedSocialTokenOnTheFriendsBoardGives609) {
  StartStub();
  SignUp();
  platform::SocialSdk::SetCurrentAccessToken(platform::SocialSdk::AccessToken{"simfb:not-a-token", 0});
  Client::QureyFbLeaderboard("skyport_season_1", Succeeds<OrvoNetwork::FBFriendOutput>(), Fails());
  AwaitOutcomes(1);
  // The token is static SDK state, so it is taken back before the checks. A failed wait doesn't
  // skip this, since its assertion returns only from AwaitOutcomes.
  platform::SocialSdk::SetCurrentAccessToken(std::nullopt);
  EXPECT_FALSE(outcomes[0].succeeded);
  EXPECT_EQ(outcomes[0].code, 609);
}

// The attribution receiver on its object, started, with the stub running.
class AttributionAgainstStubTest : public ClientAgainstStubTest {
 protected:
  // The stub is up before the receiver exists, so anything the receiver does in its first frame
  // already meets the stub. The single step lets the new component start before a test delivers
  // data to it.
  AttributionAgainstStubTest() {
    StartStub();
    engine::GameObject* object = engine::GameObject::Create(AppsFlyerTrackerCallbacks::kObjectName);
    receiver = engine::Ref<AppsFlyerTrackerCallbacks>(*object->AddComponent<AppsFlyerTrackerCallbacks>());
    Host().Step();
  }

  // Calls the receiver's handler directly, in place of the SDK.
  void Deliver(const std::string& conversionData) { receiver.Get()->didReceiveConversionData(conversionData); }
  // Sends just the notification that tells of an applied configuration. No login request is made,
  // so a test can use it as the next sign-in without changing the account.
  static void RemoteConfigApplied() {
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
  }

  // The attribution bodies the stub received, in order.
  std::vector<engine::Json> AttributionBodies() {
    std::vector<engine::Json> bodies;
    const auto received = Control("/stub/received?route=user");
    // A failed control request looks like an empty list; AwaitBodies then simply asks again.
    if (!received) return bodies;
    for (const auto& entry : (*received)["received"]) {
      // The stub hands each body back as text inside its own JSON, so it needs a second parse.
      engine::Json body = engine::Json::parse(entry["body"].get<std::string>());
      const std::string action = body.value("action", "");
      // The user route carries other actions too, and an update_user may concern something else,
      // so it counts only when it holds a category.
      const bool category = action == "update_user" && body["user"].contains("category");
      if (category || action == "update_appsflyer_info") bodies.push_back(std::move(body));
    }
    return bodies;
  }

  // Steps until the stub has received `count` attribution bodies (or half a minute passed).
  std::vector<engine::Json> AwaitBodies(std::size_t count) {
    std::vector<engine::Json> bodies;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The list is fetched anew in the condition, so the one returned is the latest. It may hold
    // more than `count` bodies, or fewer after a timeout, which is why callers check the size
    // themselves.
    while ((bodies = AttributionBodies()).size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
    return bodies;
  }

  // A few frames with the network's answers in, for checks that nothing more is sent.
  void Settle() {
    // That something is not sent can't be waited for, so this allows a fixed time of at least 100
    // ms.
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Host().Step();
    }
  }

  // Returns the names in the order the body iterates them, so a comparison checks the order of the
  // members as well as their presence.
  static std::vector<std::string> Keys(const engine::Json& body) {
    std::vector<std::string> keys;
    for (const auto& item : body.items()) keys.push_back(item.key());
    return keys;
  }

  engine::Ref<AppsFlyerTrackerCallbacks> receiver;
};

TEST_F(AttributionAgainstStubTest, FirstDataWithAStoredUserIdSendsTheCategoryThenTheDataAndThenNothingForTheSame) {
  SignUp();
  const std::string data = platform::AttributionSdk::NonOrganicConversionData(true);

  Deliver(data);
  std::vector<engine::Json> bodies = AwaitBodies(2);

  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0]["user"]["category"], "Non-organic");
  EXPECT_EQ(Keys(bodies[1]),
            (std::vector<std::string>{"client_name", "client_version", "timestamp", "appsflyer_info", "action"}));
  EXPECT_EQ(bodies[1]["appsflyer_info"], engine::Json::parse(data)) << "embedded as an object, not as text";
  // The stub can list a body before its answer has reached the game. These frames let the answers
  // in before the pending flag is read.
  Settle();
  EXPECT_FALSE(CommonDataManager::Instance().AppflyerUploadPending());
  auto stored = Control("/stub/attributions");
  ASSERT_TRUE(stored);
  ASSERT_EQ((*stored)["attributions"].size(), 1u) << stored->dump();
  EXPECT_EQ((*stored)["attributions"][0]["user_id"], CommonDataManager::Instance().UserID());
  EXPECT_EQ((*stored)["attributions"][0]["category"], "Non-organic");
  EXPECT_EQ((*stored)["attributions"][0]["appsflyer_info"]["campaign"], "desktop_launch");

  // The SDK delivers the same data again (as at every launch), and a sign-in follows.
  Deliver(platform::AttributionSdk::NonOrganicConversionData(false));
  RemoteConfigApplied();
  Settle();
  // The second delivery was built with false instead of true and still counts as unchanged, and
  // the notification finds nothing due, so the total stays at two.
  EXPECT_EQ(AttributionBodies().size(), 2u);
}

TEST_F(AttributionAgainstStubTest, AnEmptyStatusWithTheSameChannelChangesNothing) {
  SignUp();
  Deliver(R"({"af_status":"Non-organic","af_channel":"promo"})");
  // Sets the baseline: the first delivery's two posts must be in before the second one, or a late
  // post could be mistaken for its effect.
  ASSERT_EQ(AwaitBodies(2).size(), 2u);

  Deliver(R"({"af_status":"","af_channel":"promo"})");
  Settle();

  EXPECT_EQ(AttributionBodies().size(), 2u);
  EXPECT_EQ(OrvoNetwork::AppsFlyerManager::Instance().UserCategory(), "Non-organic");
  // The stored text is still the first delivery's, so the one with the empty status didn't
  // overwrite it.
  EXPECT_EQ(CommonDataManager::Instance().AppflyerInfo(), R"({"af_status":"Non-organic","af_channel":"promo"})");
}

TEST_F(AttributionAgainstStubTest, AFailedPostIsSentAgainAfterTheNextSignIn) {
  SignUp();
  // Set after the sign-up, so the single failure is left for the attribution posts. It hits one of
  // the two, and the test doesn't depend on which.
  ASSERT_TRUE(Control("/stub/faults", R"({"route": "/user/", "count": 1, "status": 503})"));

  Deliver(platform::AttributionSdk::OrganicConversionData(true));
  AwaitBodies(1);
  Settle();
  EXPECT_TRUE(CommonDataManager::Instance().AppflyerUploadPending()) << "one of the two posts failed";
  // The two flags are separate: the new data has been dealt with, while the pending flag still
  // remembers that the upload is incomplete.
  EXPECT_FALSE(OrvoNetwork::AppsFlyerManager::Instance().NeedUpdate());

  RemoteConfigApplied();
  std::vector<engine::Json> bodies = AwaitBodies(3);
  Settle();

  // One body from the first try plus two from the second make three; the refused post isn't in the
  // stub's list.
  EXPECT_EQ(AttributionBodies().size(), 3u) << "both posts again, one of them refused the first time";
  EXPECT_FALSE(CommonDataManager::Instance().AppflyerUploadPending());
  auto stored = Control("/stub/attributions");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["attributions"][0]["category"], "Organic");
  EXPECT_EQ((*stored)["attributions"][0]["appsflyer_info"]["af_status"], "Organic");
}

// Here the data comes before any account exists. The unchanged second delivery leaves NeedUpdate
// false, so the pending flag alone carries the upload over to the sign-in.
TEST_F(AttributionAgainstStubTest, AnUnchangedSecondDeliveryBeforeTheSignInKeepsTheUploadDue) {
  const std::string data = platform::AttributionSdk::OrganicConversionData(true);
  Deliver(data);
  Deliver(data);
  Settle();
  EXPECT_FALSE(OrvoNetwork::AppsFlyerManager::Instance().NeedUpdate());
  EXPECT_TRUE(CommonDataManager::Instance().AppflyerUploadPending());

  SignUp();
  RemoteConfigApplied();
  std::vector<engine::Json> bodies = AwaitBodies(2);

  // Two bodies and not four: the two equal deliveries end in a single upload.
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0]["user"]["category"], "Organic");
  EXPECT_EQ(bodies[1]["action"], "update_appsflyer_info");
}

// The counterpart to the tests above: with no data delivered, the notification must not cause a
// post by itself.
TEST_F(AttributionAgainstStubTest, WithoutADueUpdateTheSignInSendsNothing) {
  SignUp();
  RemoteConfigApplied();
  Settle();
  EXPECT_TRUE(AttributionBodies().empty());
}

}  // namespace
