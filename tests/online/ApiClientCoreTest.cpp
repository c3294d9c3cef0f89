// The request machinery every backend operation shares: URL, signature,
// headers, tags, base address and the mapping of results to callbacks.
#include <gtest/gtest.h>

#include "BackendClientFixture.h"
#include "foundation/debug/DebugManager.h"
#include "foundation/debug/DebugName.h"
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"
#include "engine/net/OfflineHttpTransport.h"
#include "foundation/save/CommonDataManager.h"
#include "online/APIOperation.h"
#include "online/BonusFeedClient.h"
#include "online/Client.h"
#include "online/NetworkExtensions.h"
#include "online/NetworkManager.h"
#include "online/OrvoClientRequest.h"

namespace {

using OrvoNetwork::ErrorState;
using testing_support::BackendClientFixture;

// An operation with the method and route a case gives it.
struct ProbeOperation : OrvoNetwork::APIOperation {
  // ProbeRequest is default constructed, so a case cannot pass arguments to its operation. These
  // statics carry the values instead and the constructor copies them, so they must be set before
  // the request is built. They keep their last value from one test to the next.
  static inline std::string nextMethod = "POST";
  static inline std::string nextRoute = "/probe";
  ProbeOperation() {
    method = nextMethod;
    route = nextRoute;
  }
};

// A body of the case's choosing (empty included).
struct ProbeInput : OrvoNetwork::APIInput {
  // Read at each ToJson call, unlike the method and route, which are fixed when the operation is
  // constructed.
  static inline std::string nextBody;
  std::string ToJson() const override { return nextBody; }
};

using ProbeRequest = OrvoNetwork::OrvoClientRequest<ProbeOperation, ProbeInput, OrvoNetwork::APIOutput>;

class ApiClientCoreTest : public BackendClientFixture {
 protected:
  // Returns the tag of the request, which AbortRequest accepts. The request object is gone when
  // this returns, although its result may arrive frames later, so results are read from outcomes,
  // where the two callbacks record them.
  std::string SendProbe(const std::string& method, const std::string& route, const std::string& body = "") {
    ProbeOperation::nextMethod = method;
    ProbeOperation::nextRoute = route;
    ProbeInput::nextBody = body;
    ProbeRequest request;
    return request.Request(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  }
};

TEST(NetworkExtensionsTest, TheAccesskeyIsTheMd5OfTheBodyAndTheSaltsMd5) {
  // Expected values from: printf '%s' "<body>$(printf abc | openssl md5 -r | cut -d' ' -f1)" | openssl md5
  struct Case {
    const char* body;
    const char* accesskey;
  };
  // The empty body still gives a digest, because the salt's MD5 is hashed on its own. The third
  // body holds a letter as two UTF-8 bytes, which shows that the raw bytes count.
  const Case cases[] = {
      {"", "ec0405c5aef93e771cd80e0db180b88b"},
      {R"({"a":1})", "afce29e6ba96de5db6f32cf5c41dbc9e"},
      {"{\"name\":\"\xC3\xA9\"}", "dca4f2a393270e87fe64bdce58114f76"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrvoNetwork::NetworkExtensions::MD5EncrptWithSand(c.body, "abc"), c.accesskey) << c.body;
  }
}

// The signature takes the place of the route's own query: "/kpx/probe/7?event_id=3" goes out as
// "/kpx/probe/7?accesskey=...", so a value given only in the query of a POST route never reaches
// the server.
TEST_F(ApiClientCoreTest, APostIsSignedOverTheExactBytesSentAndLosesItsRouteQuery) {
  // The raw literal keeps its escapes as backslash sequences. Parsing and rewriting the JSON
  // before sending could change those bytes, and the body and the accesskey would no longer match.
  // The empty string shows that a POST without a body is signed too.
  for (const std::string& body : {std::string(), std::string(R"({"x":"\u00e9 \n"})")}) {
    SendProbe("POST", "/kpx/probe/7?event_id=3", body);
    const engine::HttpRequest& sent = LastRequest();
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.url, std::string(kBase) + "/kpx/probe/7?accesskey=" + AccesskeyOf(body));
  }
}

// The method text is compared with case, so even "post" is sent as a GET. Such a request drops its
// body, keeps the route's query and carries no accesskey.
TEST_F(ApiClientCoreTest, OnlyTheMethodTextPostPostsEverythingElseIsAGetWithItsQuery) {
  struct Case {
    const char* method;
    engine::HttpMethod sentAs;
  };
  for (const Case c : {Case{"GET", engine::HttpMethod::Get}, Case{"post", engine::HttpMethod::Get},
                       Case{"PUT", engine::HttpMethod::Get}}) {
    SendProbe(c.method, "/kpx/game_event/leader_board/u1?event_id=3", R"({"ignored":true})");
    const engine::HttpRequest& sent = LastRequest();
    EXPECT_EQ(sent.method, c.sentAs) << c.method;
    EXPECT_EQ(sent.body, "") << c.method;
    EXPECT_EQ(sent.url, std::string(kBase) + "/kpx/game_event/leader_board/u1?event_id=3") << c.method;
  }
}

TEST_F(ApiClientCoreTest, EveryRequestCarriesTheThreeHeaders) {
  SendProbe("POST", "/probe", "{}");
  SendProbe("GET", "/probe");
  // One POST and one GET are recorded, so the headers are checked on the signed and the unsigned
  // path alike.
  for (const engine::HttpRequest& sent : transport->Requests()) {
    EXPECT_EQ(Header(sent, "Content-Type"), "application/json");
    EXPECT_EQ(Header(sent, "Client-Name"), "skyport_test");
    EXPECT_EQ(Header(sent, "Client-Version"), engine::Application::Version());
  }
}

// GET, POST and a direct call on NetworkManager draw from one counter, so a tag identifies a
// request whichever way it was made. The expected "1" relies on a counter that starts afresh for
// this test.
TEST_F(ApiClientCoreTest, TagsCountFromOneAndNeverRepeat) {
  EXPECT_EQ(SendProbe("GET", "/a"), "1");
  EXPECT_EQ(SendProbe("POST", "/b", "{}"), "2");
  EXPECT_EQ(OrvoNetwork::NetworkManager::Instance().Get(std::string(kBase) + "/c", nullptr, nullptr), "3");
}

// The development switch is turned on after the first request and off after the second. If the
// address were kept from the first request, "/b" would miss the change, and if it were kept from
// the second, "/c" would still go to the local server.
TEST_F(ApiClientCoreTest, TheBaseAddressIsChosenAnewForEveryRequest) {
  DebugManager& debug = DebugManager::Instance();
  debug.SetIsDebug(true);
  SendProbe("GET", "/a");
  debug.SetConfig(static_cast<int>(DebugName::IsDevelopmentServer_9), true);
  SendProbe("GET", "/b");
  debug.SetConfig(static_cast<int>(DebugName::IsDevelopmentServer_9), false);
  SendProbe("GET", "/c");

  ASSERT_EQ(transport->Requests().size(), 3u);
  EXPECT_EQ(transport->Requests()[0].url, "https://backend.test/a");
  // Without the developer tools the switch has no effect and "/b" stays on the configured address,
  // so the test holds for both kinds of build.
  if (engine::Application::DevToolsEnabled()) {
    EXPECT_EQ(transport->Requests()[1].url, "http://127.0.0.1:8010/b");
  } else {
    EXPECT_EQ(transport->Requests()[1].url, "https://backend.test/b");
  }
  EXPECT_EQ(transport->Requests()[2].url, "https://backend.test/c");
}

TEST_F(ApiClientCoreTest, EveryResultKindReachesExactlyOneCallback) {
  using engine::HttpOutcome;
  using engine::HttpResult;
  struct Case {
    HttpResult result;
    Outcome expected;
  };
  // Answers 200, 204 and 304 succeed, 304 with empty output. Other statuses fail as Unknown with
  // their code, and the message is the reason phrase, not the body. Failures without an answer
  // have code 0: a transport error appends its detail, or "No Exception" when that is empty, while
  // both timeouts use a fixed text and ignore "slow".
  const Case cases[] = {
      {HttpResult::Answer(200, "OK", R"({"k":1})"), {true, R"({"k":1})"}},
      {HttpResult::Answer(204, "No Content"), {true, ""}},
      {HttpResult::Answer(304, "Not Modified"), {true, ""}},
      {HttpResult::Answer(404, "Not Found", R"({"error":"no"})"), {false, "", ErrorState::Unknown, 404, "Not Found"}},
      {HttpResult::Answer(500, "Internal Server Error", "<html>"),
       {false, "", ErrorState::Unknown, 500, "Internal Server Error"}},
      {HttpResult::Answer(611, "Social Account Bound Elsewhere"),
       {false, "", ErrorState::Unknown, 611, "Social Account Bound Elsewhere"}},
      {HttpResult::Failure(HttpOutcome::TransportError, "refused"),
       {false, "", ErrorState::Error, 0, "Request Finished with Error! refused"}},
      {HttpResult::Failure(HttpOutcome::TransportError, ""),
       {false, "", ErrorState::Error, 0, "Request Finished with Error! No Exception"}},
      {HttpResult::Failure(HttpOutcome::ConnectTimeout, "slow"),
       {false, "", ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!"}},
      {HttpResult::Failure(HttpOutcome::ProcessingTimeout, "slow"),
       {false, "", ErrorState::TimedOut, 0, "Processing the request Timed Out!"}},
  };
  for (const Case& c : cases) {
    // Without this the second case would find two outcomes and fail the count below.
    outcomes.clear();
    transport->Script(kBase, c.result);
    SendProbe("GET", "/probe");
    // Stepping further than the first frame gives a wrongly repeated callback the chance to show
    // up in the count.
    Host().Step(3);
    // A fatal check, because the next lines read outcomes[0].
    ASSERT_EQ(outcomes.size(), 1u) << c.result.status;
    EXPECT_EQ(outcomes[0].succeeded, c.expected.succeeded) << c.result.status;
    EXPECT_EQ(outcomes[0].output, c.expected.output) << c.result.status;
    EXPECT_EQ(outcomes[0].state, c.expected.state) << c.result.status;
    EXPECT_EQ(outcomes[0].code, c.expected.code) << c.result.status;
    EXPECT_EQ(outcomes[0].message, c.expected.message) << c.result.status;
  }
}

TEST_F(ApiClientCoreTest, AbortAllEmptiesTheTableAndEachRequestEndsAbortedOnALaterFrame) {
  transport->Script(kBase, {engine::HttpResult::Answer(200, "OK"), -1});
  transport->Script(kBase, {engine::HttpResult::Answer(200, "OK"), -1});
  SendProbe("GET", "/a");
  SendProbe("POST", "/b", "{}");
  OrvoNetwork::NetworkManager& manager = OrvoNetwork::NetworkManager::Instance();
  EXPECT_EQ(manager.PendingCount(), 2u);

  // The table is cleared at once, but the callbacks do not run inside this call. Code that sees
  // PendingCount at 0 must still expect an Aborted failure for each request in a later frame.
  manager.AbortAll();
  EXPECT_EQ(manager.PendingCount(), 0u);
  EXPECT_TRUE(outcomes.empty());
  Host().Step(2);

  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& outcome : outcomes) {
    EXPECT_EQ(outcome.state, ErrorState::Aborted);
    EXPECT_EQ(outcome.message, "Request Aborted!");
  }
}

TEST_F(ApiClientCoreTest, AbortRequestEndsOnlyThatOne) {
  transport->Script(kBase, {engine::HttpResult::Answer(200, "OK", "first"), 2});
  transport->Script(kBase, {engine::HttpResult::Answer(200, "OK", "second"), 2});
  const std::string first = SendProbe("GET", "/a");
  SendProbe("GET", "/b");
  OrvoNetwork::NetworkManager::Instance().AbortRequest(first);
  // An unknown tag is ignored: it neither throws nor adds an outcome, so the count below stays at
  // 2.
  OrvoNetwork::NetworkManager::Instance().AbortRequest("no such tag");
  Host().Step(5);

  ASSERT_EQ(outcomes.size(), 2u);
  // Outcomes are kept in order of arrival, and the abort is reported before the scripted answer of
  // the other request.
  EXPECT_EQ(outcomes[0].state, ErrorState::Aborted);
  EXPECT_TRUE(outcomes[1].succeeded);
  // The aborted request does not pass its answer on: the second request still gets the one
  // scripted second.
  EXPECT_EQ(outcomes[1].output, "second");
}

TEST_F(ApiClientCoreTest, ARequestWithoutItsPartsOrAClientNameThrowsAtOnce) {
  ProbeRequest request;
  // Takes the operation away after construction, so the check has to happen when the request is
  // sent.
  request.API.reset();
  EXPECT_THROW(
      {
        try {
          request.Request(nullptr, nullptr);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "OrvoNewwork: OrvoAPI is a must before sending request");
          // The inner catch checks the text and the rethrow lets EXPECT_THROW check the type.
          // Without it the exception would end here and the outer check would fail.
          throw;
        }
      },
      std::logic_error);
  // The exception comes before anything is handed to the transport.
  EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(ApiClientCoreTest, ARemoteAddressWithoutHttpsIsRefusedAndItsRequestsFailAsTransportErrors) {
  // A second, later key wins: production becomes plain http.
  std::ofstream(engine::Resources::Root() / "Config" / "app_config.ini", std::ios::app)
      << "[backend]\nformal_server_address = http://backend.test\n";
  // Created before the first request, so that an error logged while the address is being read is
  // counted.
  engine::LogCapture log;
  SendProbe("GET", "/a");
  SendProbe("POST", "/b", "{}");
  Host().Step(2);

  // The refused address keeps both requests from the transport, yet their callers still get a
  // failure callback. The rule is about remote hosts: the loopback development address used above
  // is plain http and is sent.
  EXPECT_TRUE(transport->Requests().empty());
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].state, ErrorState::Error);
  // Two requests fail but one error is logged, so the refusal is not reported again for each
  // request.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(ApiClientCoreTest, OfflineEveryRequestFailsAsATransportErrorOnALaterFrame) {
  // Replaces the fixture's fake transport for this test, so the results come from the offline one.
  engine::HttpClient::UseTransport(std::make_shared<engine::OfflineHttpTransport>());
  SendProbe("GET", "/a");
  // The failure is not reported from inside the send, so a caller can finish its own setup before
  // its callback runs.
  EXPECT_TRUE(outcomes.empty());
  Host().Step(2);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].state, ErrorState::Error);
  // The transport's own text reaches the message. Looking for one word leaves the rest of the
  // wording free to change.
  EXPECT_NE(outcomes[0].message.find("offline"), std::string::npos);
}

// No user id is set here. These operations then return without an error and without either
// callback, so a caller that waits for one of them would wait forever.
TEST_F(ApiClientCoreTest, WithoutAUserIdOperationsThatNeedOneSendNothingAndCallNothing) {
  using OrvoNetwork::Client;
  CurrencyModel log;
  Client::ChangeName(Succeeds<OrvoNetwork::ChangeNameOutput>(), Fails());
  Client::UpdateUserLevel(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::UpdateUserVipStatus(1, Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::PostBindSNS("facebook", "t", Succeeds<OrvoNetwork::BindSnsOutput>(), Fails());
  Client::PostUnbindSns(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::UploadPlayerData(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::UploadExceptionLog("Error", "text", "stack", Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::UploadCurrencyLog(log, Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::VIPCheckIn(Succeeds<OrvoNetwork::APIOutput>(), Fails());
  Client::SyncTime(Succeeds<OrvoNetwork::SyncTimeOutput>(), Fails());
  OrvoNetwork::BonusFeed::Client::QueryBonusFeeds(Succeeds<OrvoNetwork::BonusFeed::QueryBonusFeedOutput>(),
                                                  Fails());
  // The frames are needed to catch a callback that is merely late, since failures elsewhere arrive
  // only after a step.
  Host().Step(3);

  EXPECT_TRUE(transport->Requests().empty());
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(ApiClientCoreTest, OperationsWithoutAPreconditionGoOutEvenWithoutAUserId) {
  // The id is an argument here and may be empty, which leaves a route ending in "user_data/". Null
  // callbacks are accepted.
  OrvoNetwork::Client::GetPlayerData("", nullptr, nullptr);
  OrvoNetwork::BonusFeed::Client::GetBonusReward(42, nullptr, nullptr);

  ASSERT_EQ(transport->Requests().size(), 2u);
  EXPECT_EQ(transport->Requests()[0].url, "https://backend.test/kpx/user/user_data/");
  EXPECT_EQ(transport->Requests()[0].method, engine::HttpMethod::Get);
  const engine::HttpRequest& reward = transport->Requests()[1];
  EXPECT_EQ(reward.url, "https://backend.test/kpx/bonus_feeds/get_reward/?accesskey=" + AccesskeyOf(reward.body));
  // The body is compared as parsed JSON, so whitespace does not matter here, while the accesskey
  // check above covers the exact bytes. The 42 passed in appears as bonus_timestamp.
  EXPECT_EQ(LastBody(), engine::JsonText::Parse(R"({"client_name":"skyport_test","client_version":")" +
                                                engine::Application::Version() +
                                                R"(","timestamp":0,"bonus_timestamp":42})"));
}

TEST_F(ApiClientCoreTest, IdsInRoutesArePercentEncoded) {
  // SyncTime takes its id from the save and GetPlayerData from its argument, so both sources are
  // covered. Unencoded, the slashes would add path segments and the question mark would begin a
  // query. Dots stay as they are, so "7/../x?y" becomes "7%2F..%2Fx%3Fy".
  CommonDataManager::Instance().SetUserID("cap 7/../x?y");
  OrvoNetwork::Client::SyncTime(nullptr, nullptr);
  OrvoNetwork::Client::GetPlayerData("a/b", nullptr, nullptr);
  ASSERT_EQ(transport->Requests().size(), 2u);
  EXPECT_EQ(transport->Requests()[0].url, "https://backend.test/kpx/sync_time/cap%207%2F..%2Fx%3Fy");
  EXPECT_EQ(transport->Requests()[1].url, "https://backend.test/kpx/user/user_data/a%2Fb");
}

}  // namespace

namespace {

// An app configuration without a client name.
class NamelessClientTest : public testing_support::SaveStoreFixture {
 protected:
  NamelessClientTest() {
    // The address and the salt are given, so neither of them can be the reason for the exception
    // expected below.
    std::ofstream(engine::Resources::Root() / "Config" / "app_config.ini", std::ios::app)
        << "[backend]\nformal_server_address = https://backend.test\nsigning_salt = abc\n";
    engine::HttpClient::UseTransport(transport);
  }
  // Members are initialized before the constructor body runs, so the constructor can install this
  // transport although it is declared further down.
  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
};

TEST_F(NamelessClientTest, ARequestWithoutAConfiguredClientNameThrowsBeforeSending) {
  ProbeRequest request;
  try {
    request.Request(nullptr, nullptr);
    // Reached only when nothing was thrown. An exception of a type not derived from logic_error
    // passes the catch and fails the test as well.
    FAIL() << "the request went out";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "OrvoNewwork: Client Name must be configured");
  }
  EXPECT_TRUE(transport->Requests().empty());
}

}  // namespace
