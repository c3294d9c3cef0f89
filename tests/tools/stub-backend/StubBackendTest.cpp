// The stub backend alone, driven over HTTP as a client would drive it.
#include "stub-backend/StubBackend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>
#include <fstream>
#include <mutex>
#include <set>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonText.h"
#include "engine/resource/PictureFile.h"
#include "support/TempDir.h"

namespace {

// Written to the settings file and used again by Accesskey(), so the test client and the stub sign
// with the same salt.
constexpr const char* kSalt = "xyz";
// Sixteen characters, which makes an AES-128 key. The settings file and AnalyticsBody() both take
// it from here.
constexpr const char* kAnalyticsKey = "0123456789abcdef";

// The tests have to run from the repository root, since the assets and the stub's fixtures are
// looked up from the current folder.
std::filesystem::path Repository() { return std::filesystem::current_path(); }

// Gives each test a private config folder, a stub on a port of its own and a client for it. The
// constructor writes files but starts nothing, so a test can still rewrite the settings or change
// the options before it calls Start(). Requests go through Post() and Get() as the game's, while
// Control() steers and inspects the stub.
class StubBackendTest : public testing::Test {
 protected:
  StubBackendTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    std::ofstream(dir.Path() / "config" / "app_config.ini")
        << "[app_config]\nClientName = skyport_test\n[backend]\nsigning_salt = " << kSalt << "\n"
        << "[analytics]\npayload_key = " << kAnalyticsKey << "\n";
    std::filesystem::copy_file(Repository() / "assets/Config/SimulatedSocialAccounts.json",
                               dir.Path() / "config" / "SimulatedSocialAccounts.json");
  }
  ~StubBackendTest() override {
    // Stopping here matters because log and logMutex are declared after stub and are destroyed
    // before it, while the log callback uses both. The stub may be stopped already, may have
    // failed to start, or may not exist at all, so Stop() has to bear a repeated or early call.
    if (stub) stub->Stop();
  }

  stub_backend::StubOptions Options() {
    stub_backend::StubOptions options;
    // Port 0 lets the system pick a free port; Start() asks the stub which one it got.
    options.port = 0;
    options.fixturesDir = (Repository() / "tools/stub-backend/fixtures").string();
    options.appConfigFile = (dir.Path() / "config" / "app_config.ini").string();
    options.log = [this](const std::string& line) {
      // Requests are served on the server's own threads, so lines can arrive while the test thread
      // runs.
      std::lock_guard lock(logMutex);
      log.push_back(line);
    };
    return options;
  }

  // The client comes last because the port is known only once the stub runs. A second call
  // replaces both objects; the tests that restart on one database stop the old stub first, so that
  // it is done with the file before the next one opens it.
  void Start(stub_backend::StubOptions options) {
    stub = std::make_unique<stub_backend::StubBackend>(std::move(options));
    stub->Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", stub->Port());
  }
  void Start() { Start(Options()); }

  // Client-Name has to match the ClientName that the constructor writes to the settings file.
  static httplib::Headers GameHeaders() {
    return {{"Content-Type", "application/json"}, {"Client-Name", "skyport_test"}, {"Client-Version", "1.12.0"}};
  }
  // Pastes the fields in as raw JSON members, without a leading comma: "\"a\":1" gives
  // {...,"timestamp":1,"a":1}. Empty text adds no comma, so the result stays valid JSON.
  static std::string Envelope(const std::string& fields) {
    return R"({"client_name":"skyport_test","client_version":"1.12.0","timestamp":1)" +
           (fields.empty() ? std::string() : "," + fields) + "}";
  }
  // The MD5 of the body followed by the hex MD5 of the salt. It covers the exact bytes of the
  // body, so even an added space needs a new key.
  static std::string Accesskey(const std::string& body) { return engine::Md5::Hex(body + engine::Md5::Hex(kSalt)); }

  // Signs whatever body it is given, valid or not, so a broken body gets past the accesskey check
  // and reaches the checks behind it. The route must not carry a query, because one is appended
  // here.
  httplib::Result Post(const std::string& route, const std::string& body, httplib::Headers headers = GameHeaders()) {
    return client->Post((route + "?accesskey=" + Accesskey(body)).c_str(), headers, body, "application/json");
  }
  httplib::Result Get(const std::string& route) { return client->Get(route.c_str(), GameHeaders()); }
  // An empty body means a GET, so a POST without arguments has to pass "{}". Failure throws
  // instead of using ASSERT, which can't return from a function with a result; gtest reports the
  // exception as a failure of the test.
  engine::Json Control(const std::string& route, const std::string& body = "") {
    auto result = body.empty() ? client->Get(route.c_str()) : client->Post(route.c_str(), body, "application/json");
    if (!result || result->status != 200) throw std::runtime_error("control route " + route + " failed");
    return engine::JsonText::Parse(result->body);
  }
  // The id no_user_id in the path asks for a new account, so two calls give two users. The new id
  // is read from the answer.
  std::string SignUp() {
    auto answer = Post("/user/no_user_id", Envelope(R"("action":"sign_in","device_info":{},"login_info":{},"user":{})"));
    return engine::JsonText::Parse(answer->body)["user"]["user_id"].get<std::string>();
  }

  // Declared first and so destroyed last, after the stub that works with files in it.
  testing_support::TempDir dir;
  std::unique_ptr<stub_backend::StubBackend> stub;
  std::unique_ptr<httplib::Client> client;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(StubBackendTest, BadRequestsGetTheirStatusesAndAnErrorBody) {
  Start();
  const std::string user = SignUp();
  // A valid update with a good signature available, so the cases that reuse it fail for the one
  // thing each of them changes.
  const std::string level = Envelope(R"("action":"update_user","user":{"user_level":3})");
  struct Case {
    const char* what;
    std::function<httplib::Result()> send;
    int status;
    const char* errorPart;
  };
  // Each case breaks one rule and names the status and a word its error must contain. The cases
  // sent through Post() are signed correctly even when the body is "{}" or "{nope", so their 400
  // comes from the body checks. The oversized body is 1048577 spaces, one byte over 1 MiB.
  const Case cases[] = {
      {"no Client-Name", [&] { return client->Get(("/kpx/sync_time/" + user).c_str(),
                                                   httplib::Headers{{"Content-Type", "application/json"},
                                                                    {"Client-Version", "1"}}); },
       400, "client-name"},
      {"a wrong accesskey", [&] { return client->Post(("/user/" + user + "?accesskey=0").c_str(), GameHeaders(), level,
                                                      "application/json"); },
       403, "accesskey"},
      {"no accesskey", [&] { return client->Post(("/user/" + user).c_str(), GameHeaders(), level, "application/json"); },
       403, "accesskey"},
      {"a body changed after signing", [&] {
         // The key belongs to the text without the extra space. The body is still valid JSON, so
         // the signature alone can explain the 403.
         return client->Post(("/user/" + user + "?accesskey=" + Accesskey(level)).c_str(), GameHeaders(),
                             level + " ", "application/json");
       },
       403, "accesskey"},
      {"the wrong method", [&] { return client->Get(("/user/" + user).c_str(), GameHeaders()); }, 405, "POST"},
      {"an unknown route", [&] { return Get("/kpx/nothing/" + user); }, 404, "no route"},
      {"an unknown user", [&] { return Get("/kpx/sync_time/skyport_99999"); }, 404, "no user"},
      {"a field of the wrong type",
       [&] { return Post("/user/" + user, Envelope(R"("action":"update_user","user":{"user_level":"3"})")); }, 400,
       "user.user_level"},
      {"a missing envelope", [&] { return Post("/kpx/bonus/check_in_bonus/" + user, "{}"); }, 400, "client_name"},
      {"not JSON", [&] { return Post("/kpx/bonus/check_in_bonus/" + user, "{nope"); }, 400, "not JSON"},
      {"an unknown log type",
       [&] { return Post("/kpx/app_utils/upload_log/" + user, Envelope(R"("data":{"log_type":"other"})")); }, 400,
       "data.log_type"},
      {"a body over 1 MiB", [&] { return Post("/kpx/bonus/check_in_bonus/" + user, std::string(1024 * 1024 + 1, ' ')); },
       413, "1 MiB"},
      {"a foreign Host", [&] {
         // The client headers, route and user are all good here, which leaves the Host header as
         // the reason for the refusal.
         httplib::Headers headers = GameHeaders();
         headers.emplace("Host", "evil.example");
         return client->Get(("/kpx/sync_time/" + user).c_str(), headers);
       },
       403, "Host"},
      {"a POST that is not JSON", [&] {
         // This overload sends no client headers either, so expecting 415 and not 400 also fixes
         // the order: the content type is checked before the client name.
         return client->Post(("/user/" + user + "?accesskey=" + Accesskey(level)).c_str(), level, "text/plain");
       },
       415, "application/json"},
  };
  for (const Case& c : cases) {
    const httplib::Result result = c.send();
    // A request without any HTTP answer gives an empty result, which must not be dereferenced
    // below.
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what;
    EXPECT_FALSE(result->reason.empty()) << c.what;
    const auto body = engine::JsonText::TryParse(result->body);
    ASSERT_TRUE(body && body->contains("error")) << c.what << ": " << result->body;
    EXPECT_NE((*body)["error"].get<std::string>().find(c.errorPart), std::string::npos) << c.what << ": " << result->body;
  }
  // The log never holds a body, a token or an accesskey.
  std::lock_guard lock(logMutex);
  // The requests above carried "accesskey" in their query and "user_level" in their bodies, so
  // finding either word would mean that a query or a body had been logged.
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("accesskey"), std::string::npos) << line;
    EXPECT_EQ(line.find("user_level"), std::string::npos) << line;
  }
}

TEST_F(StubBackendTest, SocialBindsCheckTheTokenAndTheOwner) {
  Start();
  const std::string first = SignUp();
  const std::string second = SignUp();
  // Token expiries are in seconds while utc_time is in milliseconds. A clock of 1767279845000
  // gives 1767279845, and one hour on is 1767283445. Using the stub's clock keeps the token valid
  // whatever the test machine's clock says.
  const std::int64_t later = engine::JsonText::Parse(Get("/kpx/sync_time/" + first)->body)["utc_time"].get<std::int64_t>() / 1000 + 3600;
  auto bind = [&](const std::string& user, const std::string& token) {
    return Post("/user/" + user,
                Envelope(R"("action":"bind_sns_account","sns_name":"facebook","auth_token":")" + token + "\""));
  };
  const auto bound = bind(first, "simfb:1042:" + std::to_string(later));
  ASSERT_EQ(bound->status, 200);
  // sns_profile is a JSON text inside the JSON answer, hence the second parse.
  const engine::Json profile =
      engine::JsonText::Parse(engine::JsonText::Parse(bound->body)["user"]["sns_profile"].get<std::string>());
  EXPECT_EQ(profile["id"], "1042");
  EXPECT_EQ(profile["name"], "Rita Alvarez");

  const auto taken = bind(second, "simfb:1042:" + std::to_string(later));
  // A valid token for an account that another user holds gets 611, apart from the 609 for a bad
  // token, so a client can tell the two cases by status.
  EXPECT_EQ(taken->status, 611);
  EXPECT_EQ(taken->reason, "Social Account Bound Elsewhere");
  // In turn: an expiry long past, no expiry at all, a wrong prefix, and an account id that is not
  // known. The first three name 1042, which is still bound to the first user, yet they get 609 and
  // not 611: the token is judged before the owner.
  for (const std::string& token : {std::string("simfb:1042:1"), std::string("simfb:1042"), std::string("fb:1042:99999999999"),
                                  "simfb:9999:" + std::to_string(later)}) {
    const auto refused = bind(second, token);
    EXPECT_EQ(refused->status, 609) << token;
    EXPECT_EQ(refused->reason, "Social Token Invalid") << token;
  }
  // Unbinding frees it; unbinding twice is fine.
  EXPECT_EQ(Post("/user/" + first, Envelope(R"("action":"unbind_sns_account")"))->status, 200);
  EXPECT_EQ(Post("/user/" + first, Envelope(R"("action":"unbind_sns_account")"))->status, 200);
  // The same account that was refused with 611 above can be bound by the second user once the
  // first has let it go.
  EXPECT_EQ(bind(second, "simfb:1042:" + std::to_string(later))->status, 200);
}

TEST_F(StubBackendTest, ProfilePicturesAreSmallPngsOfTheirOwnPerId) {
  Start();
  const auto first = client->Get("/1042/picture?type=large");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("Content-Type"), "image/png");
  std::string error;
  // Decoding proves that the body is a real picture and not just labelled as one.
  const auto picture = engine::PictureFile::Decode(first->body, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(client->Get("/1042/picture?type=large")->body, first->body) << "the same id, the same picture";
  // Together with the line before, this shows that the picture depends on the id and stays the
  // same between requests.
  EXPECT_NE(client->Get("/1043/picture?type=large")->body, first->body);
  // An unsupported size is a bad request, while an id with a slash in it matches no route and gets
  // 404.
  EXPECT_EQ(client->Get("/1042/picture?type=small")->status, 400);
  EXPECT_EQ(client->Get("/a/b/picture?type=large")->status, 404);
}

TEST_F(StubBackendTest, AttributionUpdatesAreKeptPerAccountAsLastSent) {
  Start();
  const std::string user = SignUp();
  const auto category = Post("/user/" + user, Envelope(R"("action":"update_user","user":{"category":"Organic"})"));
  ASSERT_EQ(category->status, 200);
  EXPECT_EQ(engine::JsonText::Parse(category->body)["user"]["category"], "Organic");
  const std::string info = R"("appsflyer_info":{"af_status":"Non-organic","campaign":"c1"},"action":"update_appsflyer_info")";
  ASSERT_EQ(Post("/user/" + user, Envelope(info))->status, 200);
  EXPECT_EQ(Post("/user/" + user, Envelope(R"("appsflyer_info":"text","action":"update_appsflyer_info")"))->status, 400)
      << "the data is an object (or null), never a text";
  // Leaving the member out is refused like giving it the wrong type.
  EXPECT_EQ(Post("/user/" + user, Envelope(R"("action":"update_appsflyer_info")"))->status, 400);

  // Read after the two refused updates, so finding campaign c1 also shows that they did not
  // overwrite the accepted data.
  const engine::Json stored = Control("/stub/attributions")["attributions"];
  // The category and the attribution data came in separate requests but are merged into one entry
  // for the account.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["user_id"], user);
  EXPECT_EQ(stored[0]["category"], "Organic");
  EXPECT_EQ(stored[0]["appsflyer_info"]["campaign"], "c1");
  Control("/stub/reset", "{}");
  EXPECT_TRUE(Control("/stub/attributions")["attributions"].empty());
}

TEST_F(StubBackendTest, ScriptedFaultsAnswerTheNextRequestsOfARoute) {
  Start();
  const std::string user = SignUp();
  // The route is matched by its beginning, as the requests go on with a user id. Count 2 means
  // that the next two matching requests fail and the third is served normally.
  Control("/stub/faults", R"({"route":"/kpx/sync_time/","count":2,"status":503})");
  EXPECT_EQ(Get("/kpx/sync_time/" + user)->status, 503);
  EXPECT_EQ(Get("/kpx/sync_time/" + user)->status, 503);
  EXPECT_EQ(Get("/kpx/sync_time/" + user)->status, 200);
  // Without a count the fault hits a single request. Dropping means no HTTP answer at all, so the
  // client's result is empty; the next request is served again.
  Control("/stub/faults", R"({"route":"/kpx/sync_time/","drop":true})");
  EXPECT_FALSE(Get("/kpx/sync_time/" + user));
  // The clock shifts.
  const std::int64_t before = engine::JsonText::Parse(Get("/kpx/sync_time/" + user)->body)["utc_time"];
  Control("/stub/clock", R"({"shift_seconds":86400})");
  const std::int64_t after = engine::JsonText::Parse(Get("/kpx/sync_time/" + user)->body)["utc_time"];
  // One day is 86400 s, or 86400000 ms. The real time that passes between the two reads comes on
  // top, so the difference can be larger but not smaller.
  EXPECT_GE(after - before, 86400000);
}

TEST_F(StubBackendTest, TheFeedHoldsTheWelcomeMailsAndTakingOneRemovesIt) {
  Start();
  const std::string user = SignUp();
  // A fractional count checks that rewards are not cut to whole numbers. The mail comes after the
  // three that a new account starts with, so it is feed[3].
  Control("/stub/mail", R"({"user_id":")" + user + R"(","title":"Extra","reward_type":"diamond","count":0.5})");
  engine::Json feed = engine::JsonText::Parse(Get("/kpx/bonus_feeds/fetch/" + user)->body)["bonus_feeds"];
  ASSERT_EQ(feed.size(), 4u);
  EXPECT_EQ(feed[0]["reward"]["reward_type"], "diamond");
  EXPECT_EQ(feed[1]["reward"]["reward_type"], "coin");
  EXPECT_FALSE(feed[2].contains("reward"));
  EXPECT_DOUBLE_EQ(feed[3]["reward"]["count"].get<double>(), 0.5);
  // get_reward names a mail by its timestamp alone, so two mails with the same stamp could not be
  // told apart.
  std::set<std::int64_t> stamps;
  for (const auto& mail : feed) stamps.insert(mail["timestamp"].get<std::int64_t>());
  EXPECT_EQ(stamps.size(), 4u);

  const std::string taken = std::to_string(feed[0]["timestamp"].get<std::int64_t>());
  EXPECT_EQ(Post("/kpx/bonus_feeds/get_reward/" + user, Envelope(R"("bonus_timestamp":)" + taken))->status, 200);
  // Taking a mail removes it, so a repeated request finds nothing and gets 404 rather than a
  // second reward.
  EXPECT_EQ(Post("/kpx/bonus_feeds/get_reward/" + user, Envelope(R"("bonus_timestamp":)" + taken))->status, 404);
  EXPECT_EQ(engine::JsonText::Parse(Get("/kpx/bonus_feeds/fetch/" + user)->body)["bonus_feeds"].size(), 3u);
}

TEST_F(StubBackendTest, TheNameServiceRefusesBlockedAndOverlongNamesAndKeepsTheOldOne) {
  Start();
  const std::string user = SignUp();
  const auto rename = [&](const std::string& name) {
    // Built as a JSON object and not pasted into Envelope(), so that quotes or other special
    // characters in a name are escaped by the writer.
    engine::Json body = {{"client_name", "skyport_test"}, {"client_version", "1.12.0"}, {"timestamp", 1},
                         {"action", "update_user"}, {"user", {{"user_name", name}}}};
    return Post("/user/" + user, engine::JsonText::Write(body));
  };
  // Reads the name from the control route, independent of what the rename answered. The fallback
  // text matches none of the expected names, so a lost account fails the comparison.
  const auto storedName = [&] {
    const engine::Json accounts = Control("/stub/accounts")["accounts"];
    for (const auto& account : accounts) {
      if (account["user_id"] == user) return account["user_name"].get<std::string>();
    }
    return std::string("<no account>");
  };
  ASSERT_EQ(rename("Ace Pilot")->status, 200);
  struct Case {
    std::string name;
    int status;
    // A blocked word is answered with 200 and an empty body, an overlong name with 400 and an
    // error body. A client therefore can't take the status alone as acceptance.
    bool emptyBody;
  };
  // The length limit counts bytes, not characters: 19 ASCII letters are too long, and so are seven
  // CJK characters of three bytes each, 21 in all.
  const Case cases[] = {
      {"TeamSkyPort", 200, true},                       // the service's own word, in any case
      {"x\xE7\xAE\xA1\xE7\x90\x86\xE5\x91\x98", 200, true},  // a CJK word of the list
      {"'); DROP TABLE accounts; --", 400, false},      // 27 bytes: too long, and only data
      {"abcdefghijklmnopqrs", 400, false},              // 19 bytes
      {"\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5", 400, false},  // 21 bytes
  };
  for (const Case& c : cases) {
    const auto answer = rename(c.name);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, c.status) << c.name;
    EXPECT_EQ(answer->body.empty(), c.emptyBody) << c.name;
    // Checked after each refusal, so one that had changed the account would show up at the case
    // that caused it.
    EXPECT_EQ(storedName(), "Ace Pilot") << c.name;
  }
  // Six characters of three bytes make 18 bytes, the longest length accepted here; 19 was refused
  // above.
  const auto taken = rename("\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5");  // 18 bytes
  ASSERT_EQ(taken->status, 200);
  EXPECT_EQ(engine::JsonText::Parse(taken->body)["user"]["user_name"], "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5");
  EXPECT_EQ(storedName(), "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5");
}

TEST_F(StubBackendTest, TheVipCheckInPaysOncePerUtcDayOfItsClock) {
  Start();
  const std::string user = SignUp();
  const std::string checkIn = "/kpx/bonus/check_in_bonus/" + user;
  auto first = Post(checkIn, Envelope(""));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(engine::JsonText::Parse(first->body), engine::Json::object());
  // The second check-in on the same day is a conflict, not a repeated success, so a client can see
  // that it was not paid again.
  EXPECT_EQ(Post(checkIn, Envelope(""))->status, 409);
  // A shift of exactly 86400 s lands on the next UTC day whatever the time of day, so the test
  // doesn't depend on when it runs.
  Control("/stub/clock", R"({"shift_seconds":86400})");
  EXPECT_EQ(Post(checkIn, Envelope(""))->status, 200);
  EXPECT_EQ(Post(checkIn, Envelope(""))->status, 409);
}

TEST_F(StubBackendTest, TheStateOutlivesARestartWithItsDatabase) {
  stub_backend::StubOptions options = Options();
  // Both starts use these options, so the second stub opens the database that the first one left.
  options.dbFile = (dir.Path() / "stub.sqlite").string();
  Start(options);
  const std::string user = SignUp();
  EXPECT_EQ(Post("/user/" + user, Envelope(R"("action":"update_user","user":{"user_name":"Ace"})"))->status, 200);
  stub->Stop();

  Start(options);
  // Signs in with the existing id in the path instead of no_user_id, which has to find the stored
  // account and not make another.
  auto again = Post("/user/" + user, Envelope(R"("action":"sign_in","device_info":{},"login_info":{},"user":{})"));
  ASSERT_EQ(again->status, 200);
  EXPECT_EQ(engine::JsonText::Parse(again->body)["user"]["user_name"], "Ace");
  // Still one account, so the sign-in after the restart did not add one.
  EXPECT_EQ(Control("/stub/accounts")["accounts"].size(), 1u);
  // A fresh sign-up gets the next number, not a used one.
  EXPECT_NE(SignUp(), user);
}

TEST_F(StubBackendTest, EventStartsAndEndsOutliveARestartWithTheDatabase) {
  stub_backend::StubOptions options = Options();
  options.dbFile = (dir.Path() / "stub.sqlite").string();
  Start(options);
  const std::string user = SignUp();
  // Asks again on each call, through whichever client the latest Start() made, so it goes on
  // working after a restart.
  auto feed = [&] { return engine::JsonText::Parse(Get("/kpx/game_event/event_feeds/" + user)->body); };
  const engine::Json started = Control("/stub/events/start", R"({"starts_in_seconds":30,"ends_in_seconds":90})");
  stub->Stop();

  Start(options);
  // The event begins 30 seconds after it was set, which leaves time for the restart while it is
  // still waiting.
  EXPECT_EQ(feed()["current_event"]["status"], "waiting") << "the chosen start was forgotten";
  // The deadline is kept as a moment in time. Counting the 90 seconds afresh after the restart
  // would move it.
  EXPECT_EQ(feed()["current_event"]["deadline_timestamp"], started["deadline_timestamp"]);
  const engine::Json ended = Control("/stub/events/end", "{}");
  stub->Stop();

  // An ended event stays ended: the game settled it and would never be paid again.
  Start(options);
  EXPECT_FALSE(feed().contains("current_event"));
  EXPECT_EQ(feed()["finished_event"]["event_id"], ended["event_id"]);
}

TEST_F(StubBackendTest, AnUnreadableDatabaseIsMovedAsideWithAWarning) {
  stub_backend::StubOptions options = Options();
  options.dbFile = (dir.Path() / "stub.sqlite").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // stub opens the file.
  std::ofstream(options.dbFile) << "this is no database";
  Start(options);
  // The stub has to go on with a usable database after setting the bad file aside.
  EXPECT_FALSE(SignUp().empty());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find("moved to"), std::string::npos) << log[0];
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    // Compares the beginning only, as the rest of the name after the dash is not fixed.
    kept = kept || entry.path().filename().string().starts_with("stub.sqlite.unreadable-");
  }
  EXPECT_TRUE(kept);
}

TEST_F(StubBackendTest, ASettingsFileThatDoesNotReadStopsTheStartNamingIt) {
  // The third line is neither a section nor a key with a value, and the error must point at that
  // line by number.
  std::ofstream(dir.Path() / "config" / "app_config.ini") << "[backend]\nsigning_salt = xyz\nthis line is broken\n";
  stub = std::make_unique<stub_backend::StubBackend>(Options());
  try {
    stub->Start();
    // Ends the test if nothing was thrown. An exception of another type passes the catch below and
    // fails the test as well.
    FAIL() << "the stub started";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("app_config.ini:3"), std::string::npos) << e.what();
  }
}

// An analytics upload body: the batch encrypted with `key`.
std::string AnalyticsBody(const std::string& batch, const std::string& key = kAnalyticsKey) {
  // Takes the batch as text, so a test can encrypt something that is no JSON. The cipher is AES in
  // ECB mode with PKCS #7 padding; its Base64 form goes into the "data" member, giving
  // {"data":"..."}.
  const engine::Bytes cipher = engine::Aes::EcbPkcs7Encrypt(
      std::span(reinterpret_cast<const std::uint8_t*>(batch.data()), batch.size()),
      std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
  return engine::JsonText::Write(engine::Json{{"data", engine::Base64::Encode(cipher)}});
}

// Builds a batch with all the members that the monetization route accepts, most of them empty. A
// test then removes or changes a single member, so that a refusal can be traced to that one
// change.
engine::Json AnalyticsBatch(engine::Json events) {
  engine::Json batch = engine::Json::object();
  for (const char* member : {"ad_sdk_version", "country", "bundle_id", "app_name", "platform", "app_version",
                             "os_version"}) {
    batch[member] = "";
  }
  batch["wifi"] = true;
  for (const char* member : {"country_code", "user_id", "customer_user_id", "appsflyer_device_id", "user_group",
                             "device_type", "idfv", "idfa", "android_id", "gaid", "init_time", "time"}) {
    batch[member] = "";
  }
  // Overwrites the empty text set in the loop above; the tests look for this id in the stored
  // records.
  batch["user_id"] = "skyport_1001";
  batch["session"] = "cust_1767279845";
  batch["events"] = std::move(events);
  return batch;
}

// The time is fixed, so two calls with the same name and id give identical records. The tests on
// repeated uploads depend on that.
engine::Json Record(const std::string& name, std::int64_t localId) {
  return {{"event_name", name}, {"time", "2026-01-01T15:04:05.000Z"}, {"custom_local_event_id", localId},
          {"milisecs_in_session", 0}, {"placement_id", ""}, {"price", 0.0}};
}

TEST_F(StubBackendTest, AnalyticsBatchesAreDecryptedCheckedAndKeptRecordByRecord) {
  Start();
  // Analytics uploads carry neither the client headers nor an accesskey.
  const httplib::Headers plain = {{"Content-Type", "application/json"}};
  const std::string launch = AnalyticsBody(engine::JsonText::Write(AnalyticsBatch({Record("first_launch", 1),
                                                                                   Record("launch", 2)})));
  auto answer = client->Post("/v2/in-app-liquidate", plain, launch, "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  // Success is told twice, by HTTP 200 and by status 0 in the body; a refused batch carries status
  // 1.
  EXPECT_EQ(engine::JsonText::Parse(answer->body), (engine::Json{{"status", 0}, {"msg", "ok"}}));
  // A behaviour record without the members that hold nothing.
  const engine::Json trimmed = {{"event_name", "level_up"}, {"time", "t"}, {"custom_local_event_id", 1},
                                {"exp_level", 4}};
  answer = client->Post("/v2/in-app-behavior", plain, AnalyticsBody(engine::JsonText::Write(AnalyticsBatch({trimmed}))),
                        "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200) << answer->body;

  const engine::Json records = Control("/stub/analytics?kind=monetization")["records"];
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["event_name"], "first_launch");
  EXPECT_EQ(records[0]["kind"], "monetization");
  EXPECT_EQ(records[0]["session"], "cust_1767279845");
  EXPECT_EQ(records[0]["user_id"], "skyport_1001");
  EXPECT_EQ(records[1]["custom_local_event_id"], 2);
  // Records of one upload share a batch value, so it can be seen later which ones arrived
  // together.
  EXPECT_EQ(records[0]["batch"], records[1]["batch"]);
  // The record as it came, members in their order.
  EXPECT_EQ(engine::JsonText::Write(records[1]["record"]), engine::JsonText::Write(Record("launch", 2)));
  // Two monetization records and one behaviour record; without a filter the route lists all kinds.
  EXPECT_EQ(Control("/stub/analytics")["records"].size(), 3u);
  EXPECT_EQ(Control("/stub/analytics?event_name=level_up")["records"][0]["record"]["exp_level"], 4);
}

TEST_F(StubBackendTest, AnAnalyticsBodyThatDoesNotReadAsABatchGets400WithTheReason) {
  Start();
  // This batch and the next two each differ from an accepted one in a single point: no session,
  // wifi as text instead of a boolean, and a record without its milliseconds.
  engine::Json noSession = AnalyticsBatch({Record("launch", 1)});
  noSession.erase("session");
  engine::Json wifiText = AnalyticsBatch({Record("launch", 1)});
  wifiText["wifi"] = "true";
  engine::Json noMillis = Record("launch", 1);
  noMillis.erase("milisecs_in_session");
  struct Case {
    const char* what;
    std::string route;
    std::string body;
    const char* reasonPart;
  };
  // The cases follow the steps of reading an upload: the outer JSON, the "data" member,
  // decryption, the inner JSON, then the members of batch and record. Bad Base64 and a wrong key
  // are both reported as a failure to decrypt.
  const Case cases[] = {
      {"not JSON", "/v2/in-app-ad", "{nope", "not a JSON object"},
      {"no data", "/v2/in-app-ad", "{\"payload\":\"x\"}", "\"data\""},
      {"data that is no Base64", "/v2/in-app-ad", "{\"data\":\"%%%\"}", "decrypt"},
      {"another key", "/v2/in-app-ad", AnalyticsBody("{}", "fedcba9876543210"), "decrypt"},
      {"a batch that is no JSON", "/v2/in-app-ad", AnalyticsBody("nope"), "not JSON"},
      {"no session", "/v2/in-app-liquidate", AnalyticsBody(engine::JsonText::Write(noSession)), "session"},
      {"wifi as text", "/v2/in-app-liquidate", AnalyticsBody(engine::JsonText::Write(wifiText)), "wifi"},
      {"a record without name", "/v2/in-app-liquidate",
       AnalyticsBody(engine::JsonText::Write(AnalyticsBatch({{{"time", "t"}, {"custom_local_event_id", 1}}}))),
       "event_name"},
      {"a monetization record without milliseconds", "/v2/in-app-liquidate",
       AnalyticsBody(engine::JsonText::Write(AnalyticsBatch({noMillis}))), "milisecs_in_session"},
  };
  for (const Case& c : cases) {
    const auto answer = client->Post(c.route.c_str(), c.body, "application/json");
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, 400) << c.what;
    const auto body = engine::JsonText::TryParse(answer->body);
    ASSERT_TRUE(body) << c.what;
    EXPECT_EQ((*body)["status"], 1) << c.what;
    EXPECT_NE((*body)["msg"].get<std::string>().find(c.reasonPart), std::string::npos) << c.what << ": " << answer->body;
  }
  // A refused batch must leave nothing behind, not even those of its records that were in order.
  EXPECT_TRUE(Control("/stub/analytics")["records"].empty());
  const auto get = client->Get("/v2/in-app-ad");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 405);
}

TEST_F(StubBackendTest, AnalyticsUploadsFailForAWhileOrForACountOnRequest) {
  Start();
  const std::string body = AnalyticsBody(engine::JsonText::Write(AnalyticsBatch({Record("launch", 1)})));
  auto status = [&](const char* route) {
    const auto answer = client->Post(route, body, "application/json");
    // No answer becomes -1, which matches no expected status and so fails the comparison instead
    // of dereferencing an empty result.
    return answer ? answer->status : -1;
  };
  // The time window covers the analytics routes together, unlike a scripted fault, which is tied
  // to one route. A window of 0 seconds ends it at once.
  Control("/stub/analytics/fail", R"({"seconds": 60, "status": 502})");
  EXPECT_EQ(status("/v2/in-app-liquidate"), 502);
  EXPECT_EQ(status("/v2/in-app-behavior"), 502);
  Control("/stub/analytics/fail", R"({"seconds": 0})");
  EXPECT_EQ(status("/v2/in-app-liquidate"), 200);

  Control("/stub/faults", R"({"route": "/v2/in-app-ad", "count": 1, "status": 500})");
  EXPECT_EQ(status("/v2/in-app-ad"), 500);
  EXPECT_EQ(status("/v2/in-app-ad"), 200);
  // Five uploads were sent and two got 200. Both carry the same record but went to different
  // routes, and both are kept, so a repeat is looked for within one kind and not across kinds.
  EXPECT_EQ(Control("/stub/analytics")["records"].size(), 2u) << "failed uploads keep nothing";
}

TEST_F(StubBackendTest, WithoutAPayloadKeyTheAnalyticsRoutesAreUnavailable) {
  // Replaces the constructor's settings file with one that has no analytics section. This has to
  // happen before Start(), as the stub reads the file then.
  std::ofstream(dir.Path() / "config" / "app_config.ini")
      << "[app_config]\nClientName = skyport_test\n[backend]\nsigning_salt = " << kSalt << "\n";
  Start();
  const auto answer = client->Post("/v2/in-app-liquidate", AnalyticsBody("{}"), "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 503);
  // The answer names the setting to fill in.
  EXPECT_NE(answer->body.find("payload_key"), std::string::npos);
}

}  // namespace

namespace {

// The control's chosen start and end: a waiting event that turns ongoing,
// and an end counted from its deadline's second on, for the feed and the
// claim alike.
TEST_F(StubBackendTest, TheEventControlChoosesAWaitingStartAndAnEndSecond) {
  Start();
  const std::string user = SignUp();
  auto feed = [&] { return engine::JsonText::Parse(Get("/kpx/game_event/event_feeds/" + user)->body); };
  const engine::Json waiting = Control("/stub/events/start", R"({"starts_in_seconds":30,"ends_in_seconds":90})");
  EXPECT_EQ(waiting["status"], "waiting");
  EXPECT_EQ(feed()["current_event"]["status"], "waiting");
  const std::string id = waiting["event_id"];
  // The same claim is sent while the event runs and after it has ended, so the two answers differ
  // by the clock alone.
  const std::string claim = Envelope(R"("event_id":")" + id + "\"");

  // Reaches the start at 30 seconds, with about 60 left until the end, so the event is ongoing and
  // not yet finished.
  Control("/stub/clock", R"({"shift_seconds":30})");
  EXPECT_EQ(feed()["current_event"]["status"], "ongoing");
  Control("/stub/events/seed", R"({"event_id":")" + id + R"(","user_id":")" + user + R"(","number":5,"units":9})");
  // The user is on the board by now, so the 409 is due to the event still running.
  EXPECT_EQ(Post("/kpx/game_event/get_leader_board_reward/" + user, claim)->status, 409);

  // The deadline's own second counts as ended, whatever its milliseconds.
  const std::int64_t deadline = waiting["deadline_timestamp"];
  const std::int64_t now = engine::JsonText::Parse(Get("/kpx/sync_time/" + user)->body)["utc_time"];
  // Both times are cut to whole seconds before subtracting. With the deadline at 90.9 s and the
  // clock at 30.1 s the shift is 90 - 30 = 60, which lands on 90.1 s: short of the deadline in
  // milliseconds but within its second, which has to count as ended.
  Control("/stub/clock", "{\"shift_seconds\":" + std::to_string(deadline / 1000 - now / 1000) + "}");
  EXPECT_FALSE(feed().contains("current_event"));
  EXPECT_EQ(feed()["finished_event"]["event_id"], id);
  auto reward = Post("/kpx/game_event/get_leader_board_reward/" + user, claim);
  ASSERT_EQ(reward->status, 200);
  EXPECT_EQ(engine::JsonText::Parse(reward->body)["user_record"]["rank"], 1);

  // A start in the past, and an end that falls on the start and so leaves the event no duration.
  for (const char* bad : {R"({"starts_in_seconds":-1})", R"({"starts_in_seconds":60,"ends_in_seconds":60})"}) {
    EXPECT_EQ(client->Post("/stub/events/start", bad, "application/json")->status, 400) << bad;
  }
}

TEST_F(StubBackendTest, TheBoardsFixturePlayersEachHaveANameOfTheirOwnOrNone) {
  Start();
  const std::string user = SignUp();
  const std::string id = Control("/stub/events/start", "{}")["event_id"];
  const auto answer = Get("/kpx/game_event/leader_board/" + user + "?event_id=" + id);
  ASSERT_EQ(answer->status, 200);
  std::set<std::string> names;
  int nameless = 0;
  const engine::Json top = engine::JsonText::Parse(answer->body)["top_list"];
  ASSERT_EQ(top.size(), 50u);
  for (const engine::Json& row : top) {
    const std::string name = row["user_name"];
    // Players without a name are counted apart, because several of them may share the empty text
    // and would look like duplicates.
    if (name.empty()) {
      ++nameless;
      continue;
    }
    EXPECT_TRUE(names.insert(name).second) << name << " stands twice on the board";
  }
  EXPECT_GT(nameless, 0) << "some players show as the default captain";
  // With 50 rows and no name twice, more than 40 names leaves room for at most nine nameless
  // players.
  EXPECT_GT(names.size(), 40u);
}

}  // namespace

TEST_F(StubBackendTest, ANewAccountLivesInTheCountryItsDeviceReports) {
  Start();
  struct Case {
    const char* user;
    const char* country;
  };
  // A two-letter code is taken over. An absent one, a malformed one and a number all fall back to
  // US, and the sign-in still succeeds: a bad country is no reason to refuse an account.
  for (const Case& c : {Case{R"({"country_code":"DE"})", "DE"}, Case{R"({})", "US"},
                        Case{R"({"country_code":"de-x"})", "US"}, Case{R"({"country_code":7})", "US"}}) {
    auto answer = Post("/user/no_user_id", Envelope(std::string(R"("action":"sign_in","device_info":{},"login_info":{},"user":)") + c.user));
    ASSERT_EQ(answer->status, 200) << c.user;
    EXPECT_EQ(engine::JsonText::Parse(answer->body)["user"]["country_code"], c.country) << c.user;
  }
}

TEST_F(StubBackendTest, FaultScriptsAndClockShiftsOutsideTheirBoundsAre400AndChangeNothing) {
  Start();
  const std::string user = SignUp();
  struct Case {
    const char* route;
    const char* body;
    const char* errorPart;
  };
  // Besides plain range errors, the table holds values that go wrong in careless arithmetic.
  // 4294967799 is 2^32 + 503 and would turn into a valid 503 if cut to 32 bits.
  // 9223372036854775807 is the largest 64-bit integer, so adding to it overflows. 9223372036854776
  // seconds fits, but no longer does once multiplied by 1000 for milliseconds.
  const Case cases[] = {
      {"/stub/faults", R"({"route":"/kpx/sync_time/","count":0,"status":503})", "count"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","count":-1,"status":503})", "count"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","count":20000000,"status":503})", "count"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","count":9223372036854775807,"status":503})", "count"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","status":-7})", "status"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","status":100})", "status"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","status":700})", "status"},
      {"/stub/faults", R"({"route":"/kpx/sync_time/","status":4294967799})", "status"},
      {"/stub/clock", R"({"shift_seconds":9223372036854775807})", "shift_seconds"},
      {"/stub/clock", R"({"shift_seconds":-9223372036854775807})", "shift_seconds"},
      {"/stub/clock", R"({"shift_seconds":9223372036854776})", "shift_seconds"},
      {"/stub/events/start", R"({"starts_in_seconds":9223372036854775807})", "seconds"},
      {"/stub/events/start", R"({"ends_in_seconds":9223372036854775807})", "seconds"},
  };
  const std::int64_t before = engine::JsonText::Parse(Get("/kpx/sync_time/" + user)->body)["utc_time"];
  for (const Case& c : cases) {
    const auto answer = client->Post(c.route, c.body, "application/json");
    ASSERT_TRUE(answer) << c.body;
    EXPECT_EQ(answer->status, 400) << c.body;
    EXPECT_NE(answer->body.find(c.errorPart), std::string::npos) << c.body << ": " << answer->body;
  }
  // Nothing was queued and the clock did not move.
  const auto after = Get("/kpx/sync_time/" + user);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
  // Allows a minute for the test's own running time, far less than an accepted shift from the
  // table would have moved the clock.
  EXPECT_LT(engine::JsonText::Parse(after->body)["utc_time"].get<std::int64_t>() - before, 60000);
}

TEST_F(StubBackendTest, ClockShiftsAddUpOnlyWithinACenturyEitherWay) {
  Start();
  // A hundred years of 366 days, 3162240000 seconds, which is itself still an accepted shift.
  const std::int64_t century = 100LL * 366 * 86400;
  const std::string forward = R"({"shift_seconds":)" + std::to_string(century) + "}";
  const std::int64_t moved = Control("/stub/clock", forward)["utc_time"];
  EXPECT_GT(moved, century * 1000);
  // A second century on top would leave the bound: refused, the clock stays.
  EXPECT_EQ(client->Post("/stub/clock", forward, "application/json")->status, 400);
  // Shifts add up, so this one returns the clock to about the present. A backward shift of this
  // size is accepted although the same one forward was just refused: the bound applies to the sum.
  const std::int64_t back = Control("/stub/clock", R"({"shift_seconds":)" + std::to_string(-century) + "}")["utc_time"];
  // The way back must undo the whole century. The 60 seconds allow for the real time that passed
  // between the two answers.
  EXPECT_LT(back, moved - (century - 60) * 1000);
}

TEST_F(StubBackendTest, FaultsWaitingAtOnceAreBoundedInAll) {
  Start();
  const std::string user = SignUp();
  // Ten scripts of 1000 make 10000 waiting faults, which fills the queue. The test sends no
  // request to this route, so none of them is used up.
  for (int i = 0; i < 10; ++i) Control("/stub/faults", R"({"route":"/kpx/user/","count":1000,"status":503})");
  const auto over = client->Post("/stub/faults", R"({"route":"/kpx/sync_time/","status":503})", "application/json");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 400);
  // The refused fault was for this very route, so a 200 shows that it was not queued.
  EXPECT_EQ(Get("/kpx/sync_time/" + user)->status, 200);
  // A reset empties the queue and makes room again.
  Control("/stub/reset", "{}");
  Control("/stub/faults", R"({"route":"/kpx/sync_time/","status":503})");
  // The id comes from no sign-up in this test; the scripted fault answers for it all the same.
  EXPECT_EQ(Get("/kpx/sync_time/skyport_1")->status, 503);
}

TEST_F(StubBackendTest, AScriptedWaitHoldsItsOwnRequestOnlyAndAStopEndsIt) {
  Start();
  const std::string user = SignUp();
  Control("/stub/faults", R"({"route":"/kpx/sync_time/","wait_ms":60000})");
  std::promise<bool> waitedAnswer;
  std::future<bool> waited = waitedAnswer.get_future();
  std::thread slow([&] {
    // A client of its own, so that the waiting request doesn't hold up the shared one the test
    // goes on using.
    httplib::Client own("127.0.0.1", stub->Port());
    // Longer than the scripted 60 seconds, so an empty result can't come from the client giving up
    // first.
    own.set_read_timeout(120, 0);
    waitedAnswer.set_value(static_cast<bool>(own.Get(("/kpx/sync_time/" + user).c_str(), GameHeaders())));
  });
  // The slow request took its fault once none is left waiting.
  for (int i = 0; i < 1000 && Control("/stub/faults")["waiting"] != 0; ++i) {
    // Polls for up to 1000 times 10 ms, about ten seconds, and goes on as soon as the fault is
    // taken. Without this, one of the requests below could take the fault in place of the slow
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(Control("/stub/faults")["waiting"], 0);
  // Every other route, and the same one, answers while it waits.
  EXPECT_EQ(Get("/kpx/sync_time/" + user)->status, 200);
  EXPECT_EQ(Post("/kpx/bonus/check_in_bonus/" + user, Envelope(""))->status, 200);
  EXPECT_EQ(Control("/stub/accounts")["accounts"].size(), 1u);
  // A wait of zero seconds only looks: the timeout means that the slow request has no answer yet.
  EXPECT_EQ(waited.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the wait ended early";
  stub->Stop();
  // Blocks until the slow thread reports, which happens soon after the stop and not after the full
  // minute. False means that the connection ended without an answer.
  EXPECT_FALSE(waited.get()) << "a stop drops the waiting request";
  // The thread refers to locals of this test and must be finished before they go.
  slow.join();
}

TEST_F(StubBackendTest, RequestsSentTogetherChangeTheStateAsIfOneAfterAnother) {
  Start();
  const std::string user = SignUp();
  const std::string checkIn = "/kpx/bonus/check_in_bonus/" + user;
  // The timestamp of the first mail, written out as text to be pasted into the claim that all
  // senders share.
  const std::string feed = engine::JsonText::Write(
      engine::JsonText::Parse(Get("/kpx/bonus_feeds/fetch/" + user)->body)["bonus_feeds"][0]["timestamp"]);
  const std::string take = Envelope(R"("bonus_timestamp":)" + feed);
  constexpr int kSenders = 12;
  // Sized up front, so each thread writes to its own element and no lock is needed.
  std::vector<int> checkIns(kSenders), takes(kSenders);
  std::vector<std::thread> senders;
  for (int i = 0; i < kSenders; ++i) {
    senders.emplace_back([&, i] {
      // One client per thread gives each its own connection, so the requests can really overlap.
      // Post() is not used here because it goes through the shared client.
      httplib::Client own("127.0.0.1", stub->Port());
      auto sign = [&](const std::string& route, const std::string& body) {
        auto answer = own.Post((route + "?accesskey=" + Accesskey(body)).c_str(), GameHeaders(), body, "application/json");
        return answer ? answer->status : -1;
      };
      checkIns[i] = sign(checkIn, Envelope(""));
      takes[i] = sign("/kpx/bonus_feeds/get_reward/" + user, take);
    });
  }
  // The results may be read only after all senders are done.
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(std::count(checkIns.begin(), checkIns.end(), 200), 1) << "one check-in a day";
  // One of the twelve is paid and the other eleven are told of the conflict; a failed connection
  // would count as -1 and break the sum.
  EXPECT_EQ(std::count(checkIns.begin(), checkIns.end(), 409), kSenders - 1);
  EXPECT_EQ(std::count(takes.begin(), takes.end(), 200), 1) << "a mail is taken once";
  // The stored state must agree with the answers: one check-in, not one per sender.
  EXPECT_EQ(Control("/stub/check_ins")["check_ins"].size(), 1u);
}

TEST_F(StubBackendTest, ABatchSentAgainAddsOnlyTheRecordsNotHeldFromThatDevice) {
  Start();
  auto post = [&](const engine::Json& batch) {
    const auto answer = client->Post("/v2/in-app-liquidate", AnalyticsBody(engine::JsonText::Write(batch)), "application/json");
    return answer ? answer->status : -1;
  };
  // Both records are new to the stub and are kept under this session.
  ASSERT_EQ(post(AnalyticsBatch({Record("launch", 1), Record("iap", 2)})), 200);
  // The next launch sends the batch again (a new session of the same device)
  // with one new record: answered as a success, only the new one kept.
  engine::Json again = AnalyticsBatch({Record("launch", 1), Record("iap", 2), Record("launch", 1 + 2)});
  // The part before the underscore stays "cust", which marks the same device; the rest of the
  // session is new.
  again["session"] = "cust_1767280000";
  EXPECT_EQ(post(again), 200);
  // The same records from another device, and a record that differs in its
  // time only, are records of their own.
  engine::Json otherDevice = AnalyticsBatch({Record("launch", 1)});
  otherDevice["session"] = "other_1767279845";
  EXPECT_EQ(post(otherDevice), 200);
  engine::Json later = Record("launch", 1);
  // One second later, with the same name, id and session as a record already held, so the time has
  // to be part of the comparison.
  later["time"] = "2026-01-01T15:04:06.000Z";
  EXPECT_EQ(post(AnalyticsBatch({later})), 200);

  std::vector<std::pair<std::string, std::int64_t>> held;
  const engine::Json records = Control("/stub/analytics?kind=monetization")["records"];
  for (const auto& record : records) {
    held.emplace_back(record["session"].get<std::string>(), record["custom_local_event_id"].get<std::int64_t>());
  }
  // In order of arrival. The first two keep the session they first came with, although they were
  // sent again; only record 3 carries the new one. The last entry looks like the first because the
  // pairs leave out the time, in which they differ.
  EXPECT_EQ(held, (std::vector<std::pair<std::string, std::int64_t>>{{"cust_1767279845", 1},
                                                                      {"cust_1767279845", 2},
                                                                      {"cust_1767280000", 3},
                                                                      {"other_1767279845", 1},
                                                                      {"cust_1767279845", 1}}));
}
