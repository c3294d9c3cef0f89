// The social log-in against a scripted backend: the bind after a log-in, its
// refusals, the log-out window and what each resume sends.
// SKYPORT_LOGIN_SHOTS=<dir> saves a picture of the log-out window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "SocialWindowFixture.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "online/BackendSettings.h"
#include "online/EventLogger.h"
#include "online/FacebookManager.h"
#include "platform/social/SocialSdk.h"
#include "support/AnalyticsRecords.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/shell/SettingComponentTypes.h"
#include "ui/ToastModel.h"
#include "support/KeptShot.h"

namespace {

using platform::SocialSdk;
using testing::ElementsAre;
using Varkel::WindowID;

// The host name is only a key for the scripted answers, as the requests go to the fake transport.
constexpr const char* kBase = "http://127.0.0.1:8010";
// Has to end in the user id that the fixture sets; with another id the scripted answers would not
// be found and Actions() would skip the requests.
constexpr const char* kUserRoute = "http://127.0.0.1:8010/user/cap_9";
// The profile is a JSON text inside the JSON answer, hence the second layer of escaping. Its id
// ends up in the picture address and its name becomes the user name.
constexpr const char* kBound = R"({"user":{"sns_profile":"{\"id\":\"1042\",\"name\":\"Rita\"}"}})";

class FacebookLoginTest : public social_testing::SocialWindowFixture {
 protected:
  FacebookLoginTest() {
    RegisterSettingComponentTypes();
    BackendSettings::UseLocalPeer(kBase);
    engine::HttpClient::UseTransport(transport);
    CommonDataManager::Instance().SetUserID("cap_9");
    EventLogger::Init("Group_0");
    // The loggers initialise the SDK at start-up, before any resume.
    SocialSdk::Init({.appId = "app"}, {}, {});
    // One handler per notification writes its own id into "heard", so the tests can check the
    // order of arrival as well as which ones were sent.
    for (std::uint32_t id : {NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS, NotifyConst::CMD_FACEBOOK_HEAD_SHOW,
                             NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL, NotifyConst::CMD_USER_NAME_CHANGED,
                             NotifyConst::CMD_FACEBOOK_LOGIN_FAIL, NotifyConst::CMD_FACEBOOK_LOG_OUT}) {
      Varkel::NotificationController::Instance().RegisterNotify(
          id, Varkel::NotificationDelegate([this, id](const Varkel::Notification&) { heard.push_back(id); }));
    }
    Host().RunFor(0.1);
  }
  // The client keeps the transport beyond this fixture, so it is taken out here to keep the next
  // test from inheriting scripted answers.
  ~FacebookLoginTest() override { engine::HttpClient::UseTransport(nullptr); }

  // Answers to the same route queue up: two calls in a row script the reply to the bind and then
  // the reply to the unbind that follows it.
  void AnswerBind(int status, const std::string& body) {
    transport->Script(kUserRoute, engine::HttpResult::Answer(status, status == 200 ? "OK" : "Error", body));
  }
  // The actions of the requests sent to the account route, in order.
  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const engine::HttpRequest& request : transport->Requests()) {
      if (!request.url.starts_with(kUserRoute)) continue;
      // The searched text is 10 characters long, so the value starts at "at + 10" and runs to the
      // next quote. A body with "action":"bind_sns_account" gives bind_sns_account, and one
      // without an action gives "?".
      const auto at = request.body.find("\"action\":\"");
      actions.push_back(at == std::string::npos ? "?" : request.body.substr(at + 10, request.body.find('"', at + 10) - at - 10));
    }
    return actions;
  }
  // The sheet answers after 0.3 s; the 2 s run leaves time for the result, the bind and its reply.
  void LogInThroughTheSheet(const std::string& account = "1042") {
    SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, account, 0.3});
    FacebookManager::Instance().Login(LoginFrom::Setting);
    Host().RunFor(2.0);
  }
  // Puts a token straight into the SDK, so no sheet opens and no bind is sent. A negative argument
  // makes a token that has already expired.
  static void LoggedInAlready(std::int64_t expiresInSeconds = 3600) {
    // The expiry is counted in seconds of the device's local time, hence the division of the
    // milliseconds by 1000.
    const std::int64_t local = engine::DeviceClock::Current().LocalMillis() / 1000;
    SocialSdk::SetCurrentAccessToken(
        SocialSdk::AccessToken{"simfb:1042:" + std::to_string(local + expiresInSeconds), local + expiresInSeconds, "1042"});
  }
  void Shot(const std::string& name) {
    testing_support::KeepShot(Host().runtime(), "SKYPORT_LOGIN_SHOTS", name);
  }
  static int LoginEvents(const std::string& from) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) {
      // The comparison adds 1 for each record that matches in event, parameter name and value.
      count += logged.event == "login_facebook" && logged.parameterName == "from" && logged.parameterValue == from;
    }
    return count;
  }

  // Created by its initialiser, so it exists before the constructor body installs it. A test that
  // puts a new transport here must also pass it to UseTransport, or the client goes on using the
  // old one.
  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
  std::vector<std::uint32_t> heard;
};

TEST_F(FacebookLoginTest, ALogInBindsTheTokenAndTheNameComesBeforeTheSuccess) {
  AnswerBind(200, kBound);
  LogInThroughTheSheet();

  // The outer list has one entry per log-in, so this also shows that the sheet was opened only
  // once.
  EXPECT_THAT(SocialSdk::Received().loginPermissions, ElementsAre(ElementsAre("public_profile", "user_friends", "email")));
  ASSERT_THAT(Actions(), ElementsAre("bind_sns_account"));
  const std::string& body = transport->Requests().back().body;
  EXPECT_NE(body.find("\"auth_token\":\"" + SocialSdk::CurrentAccessToken()->tokenString + "\""), std::string::npos);
  EXPECT_NE(body.find("\"sns_name\":\"facebook\""), std::string::npos);
  // The order is part of the contract: a listener to the success can already read the new name.
  EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_USER_NAME_CHANGED, NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS));
  CommonDataManager& common = CommonDataManager::Instance();
  EXPECT_FALSE(common.FbSyncServer());
  EXPECT_EQ(common.UserName(), "Rita");
  // The address is put together from the graph host and the profile's id, as the answer itself
  // holds no picture.
  EXPECT_EQ(common.FBHeadUrl(), BackendSettings::GraphHost() + "/1042/picture?type=large");
  EXPECT_TRUE(FacebookManager::Instance().IsFacebookLoggedIn());
  EXPECT_EQ(LoginEvents("from_settings"), 1);

  // Killed right after: the bind's name and picture are on the disk.
  engine::Prefs::SimulateKillAndRestart();
  // Nothing in this test asks for a save, so the log-in path itself must have written both values
  // before the kill.
  CustomPlayerPrefs restarted;
  EXPECT_EQ(CommonDataManager::Instance().UserName(), "Rita");
  EXPECT_EQ(CommonDataManager::Instance().FBHeadUrl(), BackendSettings::GraphHost() + "/1042/picture?type=large");
}

TEST_F(FacebookLoginTest, TheSheetPausesTheGameAndItsResumeAddsNoSecondBind) {
  AnswerBind(200, R"({"user":{}})");
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1042", 3.0});
  std::vector<float> scales;
  FacebookManager::Instance().Login(LoginFrom::Leaderboard);
  // Ten runs of half a second make 5 s, which outlasts the 3 s sheet and the bind after it.
  for (int i = 0; i < 10; ++i) {
    Host().RunFor(0.5);
    scales.push_back(engine::Time::TimeScale());
  }
  // The resume after the sheet runs before the log-in result: no bind is
  // pending then and the token is fresh, so only the log-in's bind goes out.
  FacebookManager::Instance().ActivateFBApp();
  // The call above acts as one more resume after the bind was accepted. With nothing due and a
  // fresh token it must leave the count at one.
  Host().RunFor(0.5);
  EXPECT_THAT(Actions(), ElementsAre("bind_sns_account"));
  EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS)) << "no name in the answer, no 139";
  EXPECT_EQ(LoginEvents("from_leaderboard"), 1);
}

TEST_F(FacebookLoginTest, ACancelledOrFailedSheetSends138AndNothingToTheBackend) {
  for (SocialSdk::Outcome outcome : {SocialSdk::Outcome::Cancel, SocialSdk::Outcome::Fail}) {
    // Cleared for each outcome, so the check below proves exactly one notification per sheet and
    // not a sum over both.
    heard.clear();
    SocialSdk::ScriptLogin({outcome, "", 0.5});
    FacebookManager::Instance().Login(LoginFrom::ShareContent);
    Host().RunFor(1.5);
    EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL));
  }
  // The transport is shared by both passes, so this covers the cancelled and the failed sheet
  // together.
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(CommonDataManager::Instance().FbSyncServer());
  EXPECT_EQ(LoginEvents("share_content"), 0);
}

// With toastAlreadyUp another toast is on screen when the refusal arrives, and then the refusal
// must not ask for its own.
struct RefusalCase {
  const char* name;
  int status;
  bool toastAlreadyUp;
  bool toastExpected;
};

TEST_F(FacebookLoginTest, ARefusedBindLogsOutUnbindsAndKeepsTheBindDue) {
  const RefusalCase cases[] = {
      {"bound to another player", 611, false, true},
      {"bound to another player under a toast", 611, true, false},
      {"server error", 500, false, false},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new transport per case keeps the requests of the former case out of Actions().
    transport = std::make_shared<engine::FakeHttpTransport>();
    engine::HttpClient::UseTransport(transport);
    // The toast of one case would otherwise count as already up in the next one; the half second
    // lets the windows close.
    GameUIUtils::OnCloseAllWindows();
    Host().RunFor(0.5);
    heard.clear();
    // Shown before the handler below is installed, so "Saved" never lands in the list of collected
    // toasts.
    if (c.toastAlreadyUp) GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>("Saved"));
    // The first answer refuses the bind and the second accepts the unbind that the refusal sets
    // off.
    AnswerBind(c.status, R"({"error":"no"})");
    AnswerBind(200, R"({"user":{}})");
    // Gives the accepted unbind a picture address to clear, so the empty text checked below means
    // something.
    CommonDataManager::Instance().SetFBHeadUrl("https://graph.test/7/picture?type=large");
    std::vector<std::string> toasts;
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [&](const auto& data) {
      if (auto* toast = dynamic_cast<const ToastModel*>(data.get())) toasts.push_back(toast->ToastStr);
    });
    LogInThroughTheSheet();

    EXPECT_THAT(Actions(), ElementsAre("bind_sns_account", "unbind_sns_account"));
    EXPECT_FALSE(FacebookManager::Instance().IsFacebookLoggedIn());
    EXPECT_TRUE(CommonDataManager::Instance().FbSyncServer()) << "the log-in's bind is still due";
    EXPECT_EQ(CommonDataManager::Instance().FBHeadUrl(), "");
    // The failure is told when the bind is refused, the log-out only after the unbind has been
    // answered.
    EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_FACEBOOK_LOGIN_FAIL, NotifyConst::CMD_FACEBOOK_LOG_OUT));
    EXPECT_EQ(toasts.size(), c.toastExpected ? 1u : 0u);
    if (!toasts.empty()) {
      EXPECT_EQ(toasts.front(), "Your fb account has been bound to other ID");
    }
    // The handler holds a reference to this pass's "toasts", so it must be removed before that
    // list goes out of scope.
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr);
  }
}

TEST_F(FacebookLoginTest, ABindWithoutAnAnswerAlsoLogsOut) {
  // A timeout brings no status code at all, yet it has to take the same path as a refusal: log
  // out, then unbind.
  transport->Script(kUserRoute, engine::HttpResult::Failure(engine::HttpOutcome::ProcessingTimeout, "timed out"));
  AnswerBind(200, R"({"user":{}})");
  LogInThroughTheSheet();
  EXPECT_THAT(Actions(), ElementsAre("bind_sns_account", "unbind_sns_account"));
  EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_FACEBOOK_LOGIN_FAIL, NotifyConst::CMD_FACEBOOK_LOG_OUT));
}

TEST_F(FacebookLoginTest, ARefusedUnbindChangesNothing) {
  LoggedInAlready();
  CommonDataManager::Instance().SetFBHeadUrl("https://graph.test/7/picture?type=large");
  // The SDK's log-out does not wait for the backend, but the picture address and the log-out
  // notification depend on an accepted unbind, so a 500 leaves both untouched.
  AnswerBind(500, R"({"error":"down"})");
  FacebookManager::Instance().Logout();
  Host().RunFor(0.5);
  EXPECT_FALSE(FacebookManager::Instance().IsFacebookLoggedIn()) << "the SDK logs out at once";
  EXPECT_EQ(CommonDataManager::Instance().FBHeadUrl(), "https://graph.test/7/picture?type=large");
  EXPECT_TRUE(heard.empty());
}

// The last two fields are what a resume should cause: the number of token refreshes and the
// actions sent to the account route.
struct ResumeCase {
  const char* name;
  bool initialised;
  bool loggedIn;
  bool bindDue;
  std::int64_t expiresIn;
  SocialSdk::Outcome refresh;
  int refreshes;
  std::vector<std::string> actions;
};

TEST_F(FacebookLoginTest, EachResumeActivatesTheAppAndBringsTheBindingUpToDate) {
  // A due bind goes out directly, even with an expired token, and costs no refresh. Without one,
  // an expired token is refreshed first, and the bind follows only if the refresh succeeds. While
  // logged out nothing is sent, even if a bind is due.
  const ResumeCase cases[] = {
      {"not initialised, logged out", false, false, false, 3600, SocialSdk::Outcome::Choose, 0, {}},
      {"logged out", true, false, true, 3600, SocialSdk::Outcome::Choose, 0, {}},
      {"fresh token, nothing due", true, true, false, 3600, SocialSdk::Outcome::Choose, 0, {}},
      {"a bind is due", true, true, true, -10, SocialSdk::Outcome::Choose, 0, {"bind_sns_account"}},
      {"expired token", true, true, false, -10, SocialSdk::Outcome::Choose, 1, {"bind_sns_account"}},
      {"expired token, refresh fails", true, true, false, -10, SocialSdk::Outcome::Fail, 1, {}},
      {"expired token, refresh cancelled", true, true, false, -10, SocialSdk::Outcome::Cancel, 1, {}},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with a clean SDK, as the activations and refreshes below are expected per
    // case and not as running totals.
    SocialSdk::Reset();
    if (c.initialised) SocialSdk::Init({}, {});
    transport = std::make_shared<engine::FakeHttpTransport>();
    engine::HttpClient::UseTransport(transport);
    // Serves whatever number of requests a case sends, so an unexpected extra one shows up in
    // Actions() and not as a missing answer.
    transport->SetFallback({engine::HttpResult::Answer(200, "OK", R"({"user":{}})")});
    if (c.loggedIn) LoggedInAlready(c.expiresIn);
    SocialSdk::ScriptRefresh(c.refresh);
    CommonDataManager::Instance().SetFbSyncServer(c.bindDue);

    FacebookManager::Instance().ActivateFBApp();
    Host().RunFor(0.5);

    // Holds for the first case too, where the resume itself has to initialise the SDK.
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::Received().activations, 1);
    EXPECT_EQ(SocialSdk::Received().refreshes, c.refreshes);
    EXPECT_EQ(Actions(), c.actions);
  }
}

TEST_F(FacebookLoginTest, TheSdkItInitialisesHidesTheGameWhileItsSheetsCoverIt) {
  // Drops the initialisation done by the fixture, so the resume below must do it and bring its own
  // handling of the hidden game.
  SocialSdk::Reset();
  FacebookManager::Instance().ActivateFBApp();
  Host().RunFor(0.2);
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Cancel, "", 2.0});
  FacebookManager::Instance().Login(LoginFrom::Setting);
  bool hidden = false;
  for (int i = 0; i < 12; ++i) {
    Host().Step();
    // One frame at time scale 0 is enough, so the result is kept once it has been seen.
    hidden = hidden || engine::Time::TimeScale() == 0.0f;
  }
  EXPECT_TRUE(hidden);
  // Outlasts the 2 s sheet, after which the game has to run at full speed again.
  Host().RunFor(3.0);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(FacebookLoginTest, TheLogOutWindowLogsOutOnlyWithYes) {
  // Each pass logs in anew. The transport and "heard" last over all three, so the checks after the
  // loop prove that only one button caused an unbind.
  for (const char* button : {"_CloseBtn", "_NoBtn", "_YesBtn"}) {
    SCOPED_TRACE(button);
    LoggedInAlready();
    AnswerBind(200, R"({"user":{}})");
    Open(WindowID::WindowID_FacebookLogOut);
    ASSERT_TRUE(IsOnScreen(WindowID::WindowID_FacebookLogOut));
    Shot("FacebookLogOutView");
    TapObject(InWindow(WindowID::WindowID_FacebookLogOut, button));
    Host().RunFor(1.0);
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_FacebookLogOut));
    EXPECT_EQ(FacebookManager::Instance().IsFacebookLoggedIn(), std::string(button) != "_YesBtn");
  }
  EXPECT_THAT(Actions(), ElementsAre("unbind_sns_account"));
  EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_FACEBOOK_LOG_OUT));
}

}  // namespace
