// The bodies of the account operations and what their answers offer.
#include <gtest/gtest.h>

#include "BackendClientFixture.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BonusFeedClient.h"
#include "online/Client.h"
#include "online/LogUploadInputs.h"
#include "online/PlayerNetworkData.h"
#include "online/UserOperationOutputs.h"

namespace {

using OrvoNetwork::Client;

// Merges an operation's own fields into the three that every posted body carries. With "{}" the
// result is just those three.
engine::Json WithEnvelope(const std::string& fields) {
  engine::Json body = engine::JsonText::Parse(R"({"client_name":"skyport_test","client_version":")" +
                                              engine::Application::Version() + R"(","timestamp":0})");
  body.update(engine::JsonText::Parse(fields));
  return body;
}

class UserOperationsTest : public testing_support::BackendClientFixture {
 protected:
  UserOperationsTest() {
    // The stored id ends up in the routes and the name in the rename body, so both must be set
    // before an operation is called.
    CommonDataManager::Instance().SetUserID("cap_9");
    CommonDataManager::Instance().SetUserName("Ace");
  }
  // The route of the last request without its accesskey.
  std::string LastRoute() const {
    const std::string url = LastRequest().url;
    // Cuts off the base address in front and the query behind, so "/user/cap_9" remains of the
    // full address.
    return url.substr(std::string(kBase).size(), url.find('?') - std::string(kBase).size());
  }
};

// Each call reads its user from the saves and is checked for method, route, complete body and
// accesskey. An added or missing field fails the row.
TEST_F(UserOperationsTest, EachOperationPostsItsBodyToItsRoute) {
  struct Case {
    std::function<void()> call;
    const char* route;
    const char* fields;
  };
  const Case cases[] = {
      {[] { Client::ChangeName(nullptr, nullptr); }, "/user/cap_9",
       R"({"action":"update_user","user":{"user_name":"Ace"}})"},
      {[] { Client::UpdateUserVipStatus(1, nullptr, nullptr); }, "/kpx/user/cap_9",
       R"({"action":"update_user","user":{"vip_user":1}})"},
      {[] { Client::PostBindSNS("facebook", "simfb:1:2", nullptr, nullptr); }, "/user/cap_9",
       R"({"action":"bind_sns_account","auth_token":"simfb:1:2","sns_name":"facebook"})"},
      {[] { Client::PostUnbindSns(nullptr, nullptr); }, "/user/cap_9", R"({"action":"unbind_sns_account"})"},
      {[] { Client::VIPCheckIn(nullptr, nullptr); }, "/kpx/bonus/check_in_bonus/cap_9", "{}"},
      {[] { Client::UploadExceptionLog("Exception", "boom", "at x", nullptr, nullptr); },
       "/kpx/app_utils/upload_log/cap_9",
       R"({"data":{"log_type":"exception","app_timestamp":"2026-01-01 03:04:05","log_string":"boom",
           "stack_trace":"at x","catch_log_type":"Exception"}})"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(LastRequest().method, engine::HttpMethod::Post) << c.route;
    EXPECT_EQ(LastRoute(), c.route);
    EXPECT_EQ(LastBody(), WithEnvelope(c.fields)) << c.route;
    // Compares the full address as well, so a second query parameter would be noticed.
    EXPECT_EQ(LastRequest().url, std::string(kBase) + c.route + "?accesskey=" + AccesskeyOf(LastRequest().body));
  }
}

// The call writes into the model it is given: the type set by the caller is replaced and the
// version filled in. A caller that goes on using the model sees those changes.
TEST_F(UserOperationsTest, TheDiamondLogIsStampedInTheCallersModel) {
  CommonDataManager::Instance().SetVersionCode("1.10.0");
  CurrencyModel log;
  log.log_type = "something_else";
  log.user_id = "cap_9";
  log.record_list.push_back({"BuyPlane", -20, 5});
  Client::UploadCurrencyLog(log, nullptr, nullptr);

  EXPECT_EQ(log.log_type, "review_diamond");
  EXPECT_EQ(log.app_origin_version_code, "1.10.0");
  EXPECT_EQ(LastRoute(), "/kpx/app_utils/upload_log/cap_9");
  const engine::Json body = LastBody();
  // The model is compared after stamping, so the body must hold the stamped values and not the
  // caller's.
  EXPECT_EQ(body["data"], log.ToJson());
  // The three common fields and "data".
  EXPECT_EQ(body.size(), 4u);
}

// Midnight and noon both give 12, and 15 o'clock gives 03, the same as three in the morning. A
// stamp therefore doesn't tell which half of the day it belongs to.
TEST_F(UserOperationsTest, TheExceptionStampUsesTheTwelveHourClockWithoutMarker) {
  struct Case {
    int hour;
    const char* stamp;
  };
  for (const Case c : {Case{0, "2026-01-01 12:04:05"}, Case{12, "2026-01-01 12:04:05"},
                       Case{15, "2026-01-01 03:04:05"}, Case{9, "2026-01-01 09:04:05"}}) {
    // Adds the hour, four minutes and five seconds to the midnight that starts 2026 in UTC. For
    // hour 15 that is 54245 seconds more.
    const std::int64_t millis = 1767225600000 + ((c.hour * 60 + 4) * 60 + 5) * 1000LL;
    EXPECT_EQ(OrvoNetwork::ExceptionModel::StampOf(millis), c.stamp) << c.hour;
  }
}

// The profile is JSON text inside a JSON answer, so it takes a second parse. A missing profile is
// normal and silent, while an object in place of the text, an empty text or a broken answer gives
// a warning. A profile without an id still has a name but no picture address.
TEST_F(UserOperationsTest, BindAnswersReadTheProfileTextInsideTheUser) {
  struct Case {
    const char* answer;
    std::optional<std::string> name;
    std::optional<std::string> url;
    bool warns;
  };
  const Case cases[] = {
      {R"({"user":{"sns_profile":"{\"id\":\"1042\",\"name\":\"Rita\"}"}})", "Rita",
       "https://graph.facebook.com/1042/picture?type=large", false},
      {R"({"user":{"sns_profile":"{\"name\":\"NoId\"}"}})", "NoId", std::nullopt, false},
      {R"({"user":{"user_name":"x"}})", std::nullopt, std::nullopt, false},
      {R"({"user":{"sns_profile":{"id":"1"}}})", std::nullopt, std::nullopt, true},
      {R"({"user":{"sns_profile":""}})", std::nullopt, std::nullopt, true},
      {"not json", std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    // A new capture per row, so warnings from earlier rows don't count.
    engine::LogCapture log;
    OrvoNetwork::BindSnsOutput output;
    output.output = c.answer;
    EXPECT_EQ(output.Name(), c.name) << c.answer;
    EXPECT_EQ(output.Url(), c.url) << c.answer;
    // Name and Url both read the answer and may each warn, so only the presence of a warning is
    // checked, not the number.
    EXPECT_EQ(log.Count(engine::LogType::Warning) > 0, c.warns) << c.answer;
  }
}

TEST_F(UserOperationsTest, ChangeNameAndPlayerAnswersReadOrGiveTheirEmptyForms) {
  OrvoNetwork::ChangeNameOutput renamed;
  EXPECT_EQ(renamed.User().user.user_name, "");
  renamed.output = R"({"user":{"user_name":"Maverick"}})";
  EXPECT_EQ(renamed.User().user.user_name, "Maverick");

  OrvoNetwork::PlayerDataDownloadOutput player;
  // No text, a wrong outer type and one wrong field type all lose the whole answer: a level sent
  // as text isn't replaced by a default.
  for (const char* bad : {"", "[]", R"({"player_info":{"level":"high"}})"}) {
    player.output = bad;
    EXPECT_FALSE(player.data().has_value()) << bad;
  }
  // The same object is used again after the bad texts, so data() must read the current text and
  // not keep an earlier result.
  player.output = R"({"user_id":"cap_2","player_info":{"icon_url":null,"name":"Bo","level":7,"isVip":true},
    "player_record":{"owned_planes":[{"OwnedPlaneLevel":3,"OwnedPlanePos":1,"IsInPlay":true,"TmpSpeed":"1.50"}],
    "star_count":4,"rank":4},"career":{"merge_count":12,"profit_per_sec":"1,200K"},"lastupdate_time":99})";
  const auto data = player.data();
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->player_info.name, "Bo");
  EXPECT_FALSE(data->player_info.icon_url.has_value());
  ASSERT_EQ(data->player_record.owned_planes.size(), 1u);
  // The speed stays text. Turning it into a number would lose the final zero of "1.50" when it is
  // written back.
  EXPECT_EQ(data->player_record.owned_planes[0].TmpSpeed, "1.50");
  const engine::Json written = data->ToJson();
  // An absent icon is written as null and not left out, so reading and writing give the same form.
  EXPECT_TRUE(written["player_info"]["icon_url"].is_null());
  EXPECT_EQ(written["player_record"]["rank"], 4);
  EXPECT_EQ(written["player_record"]["owned_planes"][0]["TmpSpeed"], "1.50");
}

// The id comes from the argument and not from the stored "cap_9". With no body there is no
// accesskey either, so the full address ends with the id.
TEST_F(UserOperationsTest, GetPlayerDataAsksForTheGivenIdWithoutABody) {
  Client::GetPlayerData("cap_77", nullptr, nullptr);
  EXPECT_EQ(LastRequest().method, engine::HttpMethod::Get);
  EXPECT_EQ(LastRequest().url, "https://backend.test/kpx/user/user_data/cap_77");
  EXPECT_EQ(LastRequest().body, "");
}

}  // namespace

namespace {

// Uses the base fixture directly, because UserOperationsTest stores a name and these cases need a
// player without one.
class PlayerUploadTest : public testing_support::BackendClientFixture {};

TEST_F(PlayerUploadTest, APlayerWithoutANameWhoseIdDoesNotSplitUploadsAnEmptyName) {
  struct Case {
    const char* userId;
    const char* name;
  };
  // The replacement name needs an id of exactly two parts around an underscore: "skyport_1001"
  // gives "Captain_1001". One part or three give an empty name, and the upload still goes out.
  for (const Case c : {Case{"nounderscore", ""}, Case{"skyport_1001", "Captain_1001"}, Case{"a_b_c", ""}}) {
    CommonDataManager::Instance().SetUserID(c.userId);
    Client::UploadPlayerData(nullptr, nullptr);
    EXPECT_EQ(LastRequest().url.substr(0, LastRequest().url.find('?')),
              std::string(kBase) + "/kpx/user/upload_user_data/" + c.userId);
    const engine::Json body = LastBody();
    EXPECT_EQ(body["action"], "upload_user_data");
    EXPECT_EQ(body["data"]["user_id"], c.userId);
    EXPECT_EQ(body["data"]["player_info"]["name"], c.name) << c.userId;
    EXPECT_TRUE(body["data"]["player_info"]["icon_url"].is_null());
    EXPECT_EQ(body["data"]["player_record"]["rank"], 4);
  }
}

}  // namespace
