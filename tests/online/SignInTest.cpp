// Sign-in: the route, the body of device facts, the first-sign-up failure
// record and the wait for the advertising id.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BackendClientFixture.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "online/Client.h"
#include "online/DeviceCommonInfoAndroid.h"
#include "online/EventLogger.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "online/QoEventTracker.h"
#include "platform/device/AdvertisingIdRequest.h"
#include "support/AnalyticsRecords.h"

namespace {

using OrvoNetwork::Client;
using OrvoNetwork::ErrorState;
using platform::AdvertisingIdRequest;

// Runs Client::Login against the scripted transport. Each attempt's result lands in the fixture's
// outcomes, and the logged events are read back from the statistics records.
class SignInTest : public testing_support::BackendClientFixture {
 protected:
  SignInTest() { EventLogger::Init("Group_0"); }
  ~SignInTest() override {
    // The network override and the advertising id behaviour are process-wide settings, so they are
    // put back for the tests that follow.
    engine::NetworkReachability::SetOverride(std::nullopt);
    AdvertisingIdRequest::SetBehaviour(AdvertisingIdRequest::Behaviour::Answer);
  }

  // Steps the host after the call so that the request can go out and its scripted result can reach
  // the callbacks before the test looks.
  void SignIn(const std::string& userId) {
    Client::Login(userId, Succeeds<OrvoNetwork::LoginAPOutput>(), Fails());
    Host().Step(3);
  }

  // Gives the sign-up failure events in logging order, each as "parameter=value", so that one
  // comparison checks their number, order and reason.
  static std::vector<std::string> FailRecordEvents() {
    std::vector<std::string> events;
    for (const auto& logged : testing_support::StatisticsEvents()) {
      if (logged.event == "sign_up_fail_result") events.push_back(logged.parameterName + "=" + logged.parameterValue);
    }
    return events;
  }

  // Counts everything the transport received, so it only equals the sign-ins in tests that send
  // nothing else.
  std::size_t SignInsSent() const { return transport->Requests().size(); }
};

TEST_F(SignInTest, TheRouteNamesTheStoredIdOrNone) {
  SignIn("");
  SignIn("cap_12");
  ASSERT_EQ(transport->Requests().size(), 2u);
  for (const engine::HttpRequest& sent : transport->Requests()) EXPECT_EQ(sent.method, engine::HttpMethod::Post);
  const std::string first = transport->Requests()[0].url;
  // An empty id would leave the route without its last part, so a fixed word stands there.
  EXPECT_EQ(first.substr(0, first.find('?')), "https://backend.test/user/no_user_id");
  const std::string second = transport->Requests()[1].url;
  EXPECT_EQ(second.substr(0, second.find('?')), "https://backend.test/user/cap_12");
  // The query holds nothing but the accesskey, and that key belongs to the exact body sent.
  EXPECT_EQ(second.substr(second.find('?')), "?accesskey=" + AccesskeyOf(transport->Requests()[1].body));
}

TEST_F(SignInTest, TheBodyCarriesTheDeviceFactsWithNullsAndANumericTimeZone) {
  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  SignIn("");
  // The whole body is compared, so unknown facts must be present as null and not left out. The
  // time zone must be the number 8, not a text.
  const engine::Json expected = engine::JsonText::Parse(R"({
    "client_name": "skyport_test", "client_version": ")" + engine::Application::Version() + R"(", "timestamp": 0,
    "action": "sign_in",
    "device_info": {"device_id": "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                    "advertise_id": "a1b2c3d4e5f60718293a4b5c6d7e8f90", "localizedModel": "iPhone",
                    "device_model": "Black001", "os_TypeVersion": "11.2", "needWuPower": "NO",
                    "platform": "Android", "message_name": null},
    "login_info": {"country_code": "US", "device_id": "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                   "device_model": "Black001", "network_type": "ReachableViaLocalAreaNetwork",
                   "network_config": "Without_NetHelper", "carrier": null, "os_TypeVersion": "11.2"},
    "user": {"name": "EditorCaptain", "country_code": "US", "timezone": 8, "category": null,
             "media_source": null, "af_channel": null, "campaign_id": null, "ut": null}})");
  EXPECT_EQ(LastBody(), expected);
}

// Four attempts without a user id: two failures, a restart, then two successes. Only the first
// failure and the first success may leave an event.
TEST_F(SignInTest, TheFirstFailedSignUpIsRecordedOnceAndReportedAtTheNextSuccess) {
  transport->Script(kBase, engine::HttpResult::Answer(500, "Internal Server Error"));
  SignIn("");
  // A second failure with another cause, which must not replace the recorded reason.
  transport->Script(kBase, engine::HttpResult::Failure(engine::HttpOutcome::ConnectTimeout, "slow"));
  SignIn("");
  // A later launch over the same saves.
  engine::Prefs::Flush();
  KillAndRestart();
  CommonDataManager& saved = CommonDataManager::Instance();
  EXPECT_TRUE(saved.SignUpFailRecord());
  // Still the reason of the first failure, not the later timeout.
  EXPECT_EQ(saved.SignUpFailReason(), "Internal Server Error");

  transport->Script(kBase, engine::HttpResult::Answer(200, "OK", "{}"));
  SignIn("");
  transport->Script(kBase, engine::HttpResult::Answer(200, "OK", "{}"));
  SignIn("");

  // The success event carries the reason of the failure that went before it. The second success
  // adds nothing, because the reason was used up by the first.
  EXPECT_EQ(FailRecordEvents(), (std::vector<std::string>{"fail=Internal Server Error",
                                                          "success=Internal Server Error"}));
  // Reporting empties the reason but leaves the flag set, so the flag alone doesn't mean that a
  // report is still due.
  EXPECT_EQ(saved.SignUpFailReason(), "");
  EXPECT_TRUE(saved.SignUpFailRecord());
  // The callers were told of all four attempts, including those that left no record.
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_EQ(outcomes[0].code, 500);
  EXPECT_EQ(outcomes[1].state, ErrorState::ConnectionTimedOut);
  EXPECT_TRUE(outcomes[3].succeeded);
}

// The record is for sign-ups only. With a user id the failure still reaches the caller, as the 404
// shows, but no event, flag or reason is kept.
TEST_F(SignInTest, ASignedInPlayersFailureRecordsNothing) {
  transport->Script(kBase, engine::HttpResult::Answer(404, "Not Found"));
  SignIn("cap_3");
  EXPECT_TRUE(FailRecordEvents().empty());
  EXPECT_FALSE(CommonDataManager::Instance().SignUpFailRecord());
  EXPECT_EQ(CommonDataManager::Instance().SignUpFailReason(), "");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, 404);
}

class PhoneSignInTest : public SignInTest {
 protected:
  // Replaces the device facts source with the Android one, which asks the platform for the
  // advertising id before the sign-in is sent.
  PhoneSignInTest() { OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoAndroid>()); }
  static std::string SentAdvertiseId(const engine::HttpRequest& sent) {
    return engine::JsonText::Parse(sent.body)["device_info"]["advertise_id"].get<std::string>();
  }
};

TEST_F(PhoneSignInTest, TheAdvertisingIdIsWaitedForThenSavedAndSent) {
  AdvertisingIdRequest::SetDelay(std::chrono::milliseconds(20));
  Client::Login("", nullptr, nullptr);
  // The platform's delay runs in real time, so stepping the host alone isn't enough. The loop
  // sleeps 5 ms per round and gives up after 200 rounds, about one second.
  for (int i = 0; i < 200 && SignInsSent() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  ASSERT_EQ(SignInsSent(), 1u);
  const std::string id = CommonDataManager::Instance().AndroidAdvertiseID();
  // 36 characters is the length of a UUID with its hyphens.
  EXPECT_EQ(id.size(), 36u);
  // The new id is saved before the body is built, so this same request already carries it.
  EXPECT_EQ(SentAdvertiseId(LastRequest()), id);
  EXPECT_EQ(QoEventSystem::QoEventTracker::Instance().AdvertiseId(), id);
  EXPECT_EQ(engine::JsonText::Parse(LastRequest().body)["device_info"]["platform"], "Android");
}

TEST_F(PhoneSignInTest, APlatformThatRefusesDoesNotHoldTheSignIn) {
  AdvertisingIdRequest::SetBehaviour(AdvertisingIdRequest::Behaviour::Refuse);
  CommonDataManager::Instance().SetAndroidAdvertiseID("saved-id");
  Client::Login("", nullptr, nullptr);
  // No host step lies between the call and this check: after a refusal the request goes out within
  // Login itself.
  EXPECT_EQ(SignInsSent(), 1u);
  EXPECT_EQ(SentAdvertiseId(LastRequest()), "saved-id");
}

TEST_F(PhoneSignInTest, WithoutAnAnswerTheSignInGoesOutAfterFiveSecondsOnceWithTheSavedId) {
  AdvertisingIdRequest::SetBehaviour(AdvertisingIdRequest::Behaviour::NeverAnswer);
  CommonDataManager::Instance().SetAndroidAdvertiseID("saved-id");
  Client::Login("", nullptr, nullptr);
  // 4.8 seconds is just short of the five-second limit, and the 0.4 that follow bring the total to
  // 5.2.
  Host().RunFor(4.8);
  EXPECT_EQ(SignInsSent(), 0u);
  Host().RunFor(0.4);
  ASSERT_EQ(SignInsSent(), 1u);
  EXPECT_EQ(SentAdvertiseId(LastRequest()), "saved-id");
  // Runs well past the limit again to show that the wait ends once and sends no second request.
  Host().RunFor(10);
  EXPECT_EQ(SignInsSent(), 1u);
}

TEST_F(PhoneSignInTest, ALateAnswerIsStillSavedButTheSignInIsNotSentAgain) {
  AdvertisingIdRequest::SetDelay(std::chrono::milliseconds(300));
  CommonDataManager::Instance().SetAndroidAdvertiseID("saved-id");
  Client::Login("", nullptr, nullptr);
  // The five-second limit follows the host's time, which RunFor advances faster than the wall
  // clock. The platform's 300 ms are real time, so the limit passes first.
  Host().RunFor(5.2);  // far less than 300 ms of wall time
  ASSERT_EQ(SignInsSent(), 1u);
  EXPECT_EQ(SentAdvertiseId(LastRequest()), "saved-id");

  // Now waits in real time, for about a second at most, until the late answer has replaced the
  // saved id.
  for (int i = 0; i < 200 && CommonDataManager::Instance().AndroidAdvertiseID() == "saved-id"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Host().Step();
  }
  EXPECT_NE(CommonDataManager::Instance().AndroidAdvertiseID(), "saved-id");
  // The tracker gets the late id too, so its events and the saves agree although the sign-in went
  // out with the old one.
  EXPECT_EQ(QoEventSystem::QoEventTracker::Instance().AdvertiseId(), CommonDataManager::Instance().AndroidAdvertiseID());
  EXPECT_EQ(SignInsSent(), 1u);
}

}  // namespace

namespace {

// A device that refuses the advertising id, by the app configuration.
class RefusingDeviceSignInTest : public testing_support::BackendClientFixture {
 protected:
  RefusingDeviceSignInTest() : BackendClientFixture("[device]\nadvertising_id = refuse\n") {
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoAndroid>());
  }
  // The setting changes a process-wide behaviour that outlives this fixture, so the default is put
  // back.
  ~RefusingDeviceSignInTest() override {
    platform::AdvertisingIdRequest::SetBehaviour(platform::AdvertisingIdRequest::Behaviour::Answer);
  }
};

TEST_F(RefusingDeviceSignInTest, TheSettingMakesThePlatformRefuseAndSignInGoesOutAtOnce) {
  OrvoNetwork::Client::Login("", nullptr, nullptr);
  // Checks that the refusal comes from the configuration text, since this test never sets the
  // behaviour itself.
  EXPECT_EQ(platform::AdvertisingIdRequest::CurrentBehaviour(), platform::AdvertisingIdRequest::Behaviour::Refuse);
  EXPECT_EQ(transport->Requests().size(), 1u);
}

}  // namespace
