// The event operations: their routes and bodies, the score body's summary of
// the board, and how their answers read.
#include <gtest/gtest.h>

#include "BackendClientFixture.h"
#include "board/CalculateMoneyUtil.h"
#include "board/UserDataManager.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/Client.h"
#include "online/ScoreUpdateInput.h"
#include "platform/social/SocialSdk.h"

namespace {

using OrvoNetwork::Client;

class EventOperationsTest : public testing_support::BackendClientFixture {
 protected:
  // The blank in the user id is deliberate: it has to appear as %20 in each route that carries the
  // id, so a route that skips the encoding fails.
  EventOperationsTest() { CommonDataManager::Instance().SetUserID("cap 9"); }
  // The access token is static state of the SDK and would outlive the test that set it.
  ~EventOperationsTest() override { platform::SocialSdk::SetCurrentAccessToken(std::nullopt); }

  // Cuts the base address off the front and everything from "?accesskey" off the end, leaving the
  // bare route. A url without that marker is returned up to its end, because the computed length
  // then exceeds what is left.
  std::string LastPath() const {
    const std::string url = LastRequest().url;
    return url.substr(std::string(kBase).size(), url.find("?accesskey") - std::string(kBase).size());
  }
};

TEST_F(EventOperationsTest, EachOperationAsksItsRouteWithEncodedIds) {
  // The friends' leaderboard puts this token into its body as auth_token, so it has to be set
  // before the cases run.
  platform::SocialSdk::SetCurrentAccessToken(platform::SocialSdk::AccessToken{"simfb:1044:99", 99});
  struct Case {
    std::function<void()> call;
    engine::HttpMethod method;
    const char* path;
    const char* body;  // fields after the envelope; "" for a GET
  };
  const Case cases[] = {
      {[] { Client::QueryEvent(nullptr, nullptr); }, engine::HttpMethod::Get, "/kpx/game_event/event_feeds/cap%209",
       ""},
      {[] { Client::QuerySpecificEvent("ev&1", nullptr, nullptr); }, engine::HttpMethod::Get,
       "/kpx/game_event/specific_event/cap%209?event_id=ev%261", ""},
      {[] { Client::QueryLeaderboard("ev 1", nullptr, nullptr); }, engine::HttpMethod::Get,
       "/kpx/game_event/leader_board/cap%209?event_id=ev%201", ""},
      {[] { Client::QueryUserInfo("sky/2", "ev1", nullptr, nullptr); }, engine::HttpMethod::Get,
       "/kpx/game_event/specific_player_info_of_one_event/sky%2F2?event_id=ev1&specific_user_id=sky%2F2", ""},
      {[] { Client::EngagedEventRecords(nullptr, nullptr); }, engine::HttpMethod::Get,
       "/kpx/game_event/engaged_event_records/cap%209", ""},
      {[] { Client::ClaimReward("ev1", nullptr, nullptr); }, engine::HttpMethod::Post,
       "/kpx/game_event/get_leader_board_reward/cap%209", R"({"event_id":"ev1"})"},
      {[] { Client::QureyFbLeaderboard("ev1", nullptr, nullptr); }, engine::HttpMethod::Post,
       "/kpx/game_event/facebook_friends_leader_board/cap%209", R"({"auth_token":"simfb:1044:99","event_id":"ev1"})"},
  };
  for (const Case& c : cases) {
    // The transport keeps all requests of the test, so each case is measured against the count
    // just before its call.
    const std::size_t before = transport->Requests().size();
    c.call();
    ASSERT_EQ(transport->Requests().size(), before + 1) << c.path;
    EXPECT_EQ(LastRequest().method, c.method) << c.path;
    if (c.method == engine::HttpMethod::Get) {
      // A GET is compared as a whole url, so an unexpected extra query parameter would fail here
      // too.
      EXPECT_EQ(LastRequest().url, std::string(kBase) + c.path);
    } else {
      EXPECT_EQ(LastPath(), c.path);
      // Overlaying the case's fields on the body that was sent changes nothing only if each of
      // them was there with the same value. That alone would let extra fields pass, so the size
      // check below pins the total: three envelope fields plus the case's own, for example 3 + 2
      // for the friends' leaderboard.
      engine::Json expected = LastBody();
      expected.update(engine::JsonText::Parse(c.body));
      EXPECT_EQ(LastBody(), expected) << c.path;
      EXPECT_EQ(LastBody().size(), 3 + engine::JsonText::Parse(c.body).size()) << c.path;
    }
  }
}

TEST_F(EventOperationsTest, MissingIdsSendNothingAndOnlyTheLeaderboardFailsAtOnce) {
  int failures = 0;
  Client::PostUserScore("", BigNumber(1.0, 0), nullptr, [&](auto, auto, const auto&) { ++failures; });
  Client::ClaimReward("", nullptr, [&](auto, auto, const auto&) { ++failures; });
  Client::QueryUserInfo("", "ev1", nullptr, [&](auto, auto, const auto&) { ++failures; });
  Client::QueryUserInfo("sky_2", "", nullptr, [&](auto, auto, const auto&) { ++failures; });
  EXPECT_TRUE(transport->Requests().empty());
  // The callers get no answer at all in these four cases, neither success nor failure, so they
  // must not wait for one.
  EXPECT_EQ(failures, 0);

  // The one synchronous failure, inside the call; a caller that asks again
  // from it (now with an event) is served.
  std::vector<std::string> journal;
  Client::QueryLeaderboard("", nullptr, [&](OrvoNetwork::ErrorState state, std::int32_t code, const std::string&) {
    journal.push_back("fail " + std::to_string(static_cast<int>(state)) + " " + std::to_string(code));
    Client::QueryLeaderboard("ev1", nullptr, nullptr);
    journal.push_back("asked again");
  });
  journal.push_back("returned");
  // The failure is journalled before "returned", which proves that the callback ran inside the
  // outer call. The repeated query does not disturb it and accounts for the one request counted
  // below.
  EXPECT_EQ(journal, (std::vector<std::string>{"fail " + std::to_string(static_cast<int>(OrvoNetwork::ErrorState::Unknown)) + " 0",
                                                "asked again", "returned"}));
  EXPECT_EQ(transport->Requests().size(), 1u);

  CommonDataManager::Instance().SetUserID("");
  int noUser = 0;
  Client::QueryLeaderboard("ev1", nullptr, [&](auto, auto, const auto&) { ++noUser; });
  // A missing user id fails the leaderboard in the same way as a missing event id, again without a
  // request.
  EXPECT_EQ(noUser, 1);
  Client::QuerySpecificEvent("ev1", nullptr, nullptr);  // no precondition
  // One request comes from the repeated leaderboard query above and one from QuerySpecificEvent,
  // which is sent even with an empty user id.
  EXPECT_EQ(transport->Requests().size(), 2u);
}

// The main board on the shipped tables, with planes of chosen levels.
class ScoreBodyTest : public testing::Test {
 protected:
  // The assets root and the in-memory preferences are set before the host boots. The level's game
  // data is then initialised, as PlanesOfLevels reaches the board through the InstanceManager.
  ScoreBodyTest() {
    engine::Resources::SetRoot(GAME_SOURCE_ASSETS_DIR);
    engine::Prefs::UseMemory();
    host.runtime().Scenes().Register("MainScene", [] {});
    host.Boot("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  }
  // Replaces all planes on the board with one per entry. The running cell number serves both as
  // the dictionary key and as the plane's position, so planes of equal level stay separate
  // entries.
  void PlanesOfLevels(const std::vector<int>& levels, bool flying) {
    auto& planes = InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic();
    planes = {};
    int cell = 0;
    for (int level : levels) {
      auto plane = std::make_shared<UserOwnedPlane>();
      plane->OwnedPlaneLevel = level;
      plane->OwnedPlanePos = cell;
      plane->IsInPlay = flying;
      planes.Set(std::to_string(cell++), plane);
    }
  }

  engine::HeadlessHost host;
};

TEST_F(ScoreBodyTest, TopPlanesAndTheMoneyBelowAThousandPerUnit) {
  struct Case {
    std::vector<int> levels;
    BigNumber money;
    const char* top1;
    const char* top2;
    const char* top3;
    const char* number;
    const char* unit;
  };
  // Planes are counted per level and the three highest levels are written as "level#count", with
  // "0#0" for an empty place: levels 3, 7, 1, 7 give 7#2, 3#1 and 1#1. Money above 1000 is divided
  // by 1000 and its unit raised by one, so 2500 in unit 3 becomes 2.5 in unit 4. Exactly 1000
  // stays as it is.
  const Case cases[] = {
      {{12, 12, 11, 9, 9, 9}, BigNumber(2500.0, 3), "12#2", "11#1", "9#3", "2.5", "4"},
      {{5, 5, 5}, BigNumber(1000.0, 0), "5#3", "0#0", "0#0", "1000", "0"},
      {{3, 7, 1, 7}, BigNumber(999999.0, 2), "7#2", "3#1", "1#1", "999.999", "3"},
      {{}, BigNumber(0.5, 0), "0#0", "0#0", "0#0", "0.5", "0"},
  };
  for (const Case& c : cases) {
    PlanesOfLevels(c.levels, false);
    OrvoNetwork::ScoreUpdateInput input;
    // A separate copy goes in, so that it can be compared with the case's untouched value after
    // SetScore and ToJson have run.
    BigNumber money = c.money;
    input.SetScore(money);
    const engine::Json body = engine::JsonText::Parse(input.ToJson());
    SCOPED_TRACE(engine::JsonText::Write(body));
    EXPECT_EQ(body["top_plane1"], c.top1);
    EXPECT_EQ(body["top_plane2"], c.top2);
    EXPECT_EQ(body["top_plane3"], c.top3);
    EXPECT_EQ(body["score_number_part"], c.number);
    EXPECT_EQ(body["score_unit_part"], c.unit);
    EXPECT_EQ(money.number, c.money.number) << "the caller's money is copied, not reduced";
    // Nothing flies and no equipment is owned on a fresh board.
    EXPECT_EQ(body["earning_per_second_number_part"], "0");
    EXPECT_TRUE(body["airline_id"].is_null());
    EXPECT_TRUE(body["discount_id"].is_null());
  }
}

TEST_F(ScoreBodyTest, EarningsGoOutInTheirOrdinaryFormNotReduced) {
  // Twelve planes of level 40, all in play, since the income has to be large enough for its
  // mantissa to pass 1000.
  PlanesOfLevels(std::vector<int>(12, 40), true);
  const BigNumber income = CalculateMoneyUtil::GetTotalProfitPerSec();
  ASSERT_GT(income.number, 1000.0) << "the case needs a mantissa a reduction would change";
  const engine::Json body = engine::JsonText::Parse(OrvoNetwork::ScoreUpdateInput().ToJson());
  // Unlike the score, the income keeps its mantissa above 1000 and its own unit. Treating both
  // alike in ToJson would change what the backend receives for the earnings.
  EXPECT_EQ(body["earning_per_second_number_part"], engine::NumberFormat::General15(income.number));
  EXPECT_EQ(body["earning_per_second_unit_part"], std::to_string(income.units));
}

}  // namespace
