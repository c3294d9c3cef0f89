/*
 * Runs the simulated social SDK through initialisation, log-in, sharing, token refresh and log-out
 * on a headless host. A test queues the outcome of a sheet, makes the call, then steps the host,
 * because callbacks arrive on a later frame. The order of callbacks is kept in a journal and the
 * results in lists beside it. The last fixture adds a data folder and restarts the SDK to see
 * which log-ins survive. SDK state is static, so the fixtures and tests set it up through Init,
 * Reset and the script calls.
 */
#include "platform/social/SocialSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SystemScreens.h"
#include "engine/resource/DataFolder.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

namespace {

using platform::SocialSdk;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kNowSeconds = 1'767'225'600;  // 2026-01-01 UTC

class SocialSdkTest : public testing::Test {
 protected:
  // Finishes the initialisation and empties the journal, so a test's expected order starts with
  // its own first call.
  SocialSdkTest() {
    SocialSdk::Init([this] { journal.push_back("init complete"); },
                    [this](bool shown) { journal.push_back(shown ? "game shown" : "game hidden"); });
    host.Step(2);
    EXPECT_THAT(journal, ElementsAre("init complete"));
    journal.clear();
  }

  // Returns before any answer is there: the result reaches logins and the journal once the host is
  // stepped.
  void LogIn() {
    SocialSdk::LogInWithReadPermissions({"public_profile", "user_friends", "email"},
                                        [this](const SocialSdk::LoginResult& result) {
                                          logins.push_back(result);
                                          journal.push_back("login result");
                                        });
  }
  void Share() {
    SocialSdk::ShareLink("https://skyportmerge.example/get", "Plane 12", "A new plane", "",
                         [this](const SocialSdk::ShareResult& result) {
                           shares.push_back(result);
                           journal.push_back("share result");
                         });
  }

  // Starts at a known UTC time with a zone one hour ahead, so a mix-up of UTC and local seconds
  // shows as a difference of 3600.
  std::shared_ptr<engine::FakeDeviceClock> clock =
      std::make_shared<engine::FakeDeviceClock>(kNowSeconds * 1000, /*zoneOffsetSeconds=*/3600);
  // Holds the button ids of each system screen in the order shown. It is declared before the host
  // because the host's screen callback writes to it.
  std::vector<std::vector<std::string>> screenButtons;
  engine::HeadlessHost host{{.onSystemScreen =
                                 [this](const engine::SystemScreen& screen) {
                                   std::vector<std::string> ids;
                                   for (const auto& button : screen.buttons) ids.push_back(button.id);
                                   screenButtons.push_back(ids);
                                 },
                             .clock = clock}};
  std::vector<std::string> journal;
  std::vector<SocialSdk::LoginResult> logins;
  std::vector<SocialSdk::ShareResult> shares;
};

TEST_F(SocialSdkTest, AScriptedLoginHidesTheGameShowsItAgainThenAnswersWithTheAccountsToken) {
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1044", 4.0});
  const double realtime = engine::Time::Realtime();

  LogIn();
  host.Step(2);

  EXPECT_THAT(journal, ElementsAre("game hidden", "game shown", "login result"));
  ASSERT_EQ(logins.size(), 1u);
  ASSERT_TRUE(logins[0].token);
  // The sheet stays up 4 s before the token is made, and the token lasts 60 days or 5184000 s:
  // 1767225600 + 4 + 5184000 = 1772409604. The token text carries this UTC second, while
  // expirationTime is 3600 higher, 1772413204.
  const std::int64_t expiry = kNowSeconds + 4 + 60LL * 24 * 3600;
  EXPECT_EQ(logins[0].token->tokenString, "simfb:1044:" + std::to_string(expiry));
  EXPECT_EQ(logins[0].token->expirationTime, expiry + 3600) << "the expiry is given in local time";
  EXPECT_EQ(logins[0].token->userId, "1044");
  EXPECT_TRUE(SocialSdk::IsLoggedIn());
  // Two frames of a sixtieth of a second each come on top of the four seconds of the sheet.
  EXPECT_NEAR(engine::Time::Realtime(), realtime + 4.0 + 2.0 / 60.0, 1e-6) << "the sheet stayed up four seconds";
  ASSERT_EQ(screenButtons.size(), 1u);
  EXPECT_GT(screenButtons[0].size(), 1u) << "the simulated accounts, then cancel";
  EXPECT_EQ(screenButtons[0].back(), "cancel");
  EXPECT_THAT(SocialSdk::Received().loginPermissions,
              ElementsAre(ElementsAre("public_profile", "user_friends", "email")));
}

TEST_F(SocialSdkTest, WithoutAScriptTheSheetEndsCancelledAndAFailureLeavesNobodyLoggedIn) {
  LogIn();
  // Queued after the first call on purpose: the first log-in has already found no script and ends
  // cancelled, and the failure goes to the second.
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Fail});
  LogIn();
  host.Step(2);

  ASSERT_EQ(logins.size(), 2u);
  EXPECT_TRUE(logins[0].cancelled);
  EXPECT_FALSE(logins[0].token);
  EXPECT_FALSE(logins[1].cancelled);
  EXPECT_FALSE(logins[1].error.empty());
  EXPECT_FALSE(logins[1].token);
  EXPECT_FALSE(SocialSdk::IsLoggedIn());
  // Both calls hide the game at once, before any frame runs. Afterwards the log-ins finish one by
  // one, each showing the game before its own result.
  EXPECT_THAT(journal, ElementsAre("game hidden", "game hidden", "game shown", "login result", "game shown",
                                   "login result"));
}

TEST_F(SocialSdkTest, AnUnreadableAccountsFileIsNamedAndTheSheetOffersOnlyCancel) {
  testing_support::TempDir emptyAssets;
  const std::filesystem::path assets = engine::Resources::Root();
  // An empty folder takes the place of the assets, so the accounts file cannot be found when the
  // sheet is built.
  engine::Resources::SetRoot(emptyAssets.Path());
  engine::LogCapture log;
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1042"});

  LogIn();
  host.Step(2);
  // The root is global, so it goes back before the assertions: a failing ASSERT returns from the
  // test and would leave later tests with the empty folder.
  engine::Resources::SetRoot(assets);

  ASSERT_EQ(screenButtons.size(), 1u);
  EXPECT_THAT(screenButtons[0], ElementsAre("cancel"));
  EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const engine::LogCapture::Entry& entry) {
    return entry.type == engine::LogType::Error &&
           entry.message.find("Config/SimulatedSocialAccounts.json") != std::string::npos;
  })) << "the error names the file";
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_FALSE(logins[0].token) << "no such account on the sheet";
}

TEST_F(SocialSdkTest, AnExpiredTokenStaysCurrentUntilARefreshGivesANewOne) {
  SocialSdk::SetTokenLifetimeSeconds(60);
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1042"});
  LogIn();
  host.Step(2);
  clock->AdvanceSeconds(120);
  // The clock is now 120 s on and the token lasted 60 s, yet it is still handed out; a caller has
  // to compare the expiry itself.
  const SocialSdk::AccessToken expired = *SocialSdk::CurrentAccessToken();
  // The expiry is in local seconds, so it is compared with the local clock and not with UTC.
  EXPECT_LT(expired.expirationTime, clock->LocalMillis() / 1000);

  std::vector<SocialSdk::RefreshResult> refreshes;
  auto refresh = [&] { SocialSdk::RefreshCurrentAccessToken([&](const auto& result) { refreshes.push_back(result); }); };
  // Two outcomes are queued for three refreshes. They are used in order, and the third, without a
  // script, succeeds, unlike a log-in or share without one, which ends cancelled.
  SocialSdk::ScriptRefresh(SocialSdk::Outcome::Fail);
  SocialSdk::ScriptRefresh(SocialSdk::Outcome::Cancel);
  refresh();
  refresh();
  refresh();
  EXPECT_TRUE(refreshes.empty()) << "answers come on a later frame";
  // One frame is enough to answer the three waiting refreshes, in the order they were asked for.
  host.Step();

  ASSERT_EQ(refreshes.size(), 3u);
  EXPECT_FALSE(refreshes[0].error.empty());
  EXPECT_TRUE(refreshes[1].cancelled);
  ASSERT_TRUE(refreshes[2].token);
  EXPECT_TRUE(refreshes[2].error.empty());
  EXPECT_GT(refreshes[2].token->expirationTime, clock->LocalMillis() / 1000);
  EXPECT_EQ(SocialSdk::CurrentAccessToken()->tokenString, refreshes[2].token->tokenString);

  SocialSdk::LogOut();
  EXPECT_FALSE(SocialSdk::IsLoggedIn());
  EXPECT_FALSE(SocialSdk::CurrentAccessToken());
}

TEST_F(SocialSdkTest, ASharedLinkIsPostedOrCancelledByItsScript) {
  // The first two shares take these outcomes in order and the third finds the queue empty.
  SocialSdk::ScriptShare({SocialSdk::Outcome::Choose});
  SocialSdk::ScriptShare({SocialSdk::Outcome::Fail});
  Share();
  Share();
  Share();
  host.Step(2);

  ASSERT_EQ(shares.size(), 3u);
  EXPECT_FALSE(shares[0].cancelled);
  EXPECT_TRUE(shares[0].error.empty());
  EXPECT_FALSE(shares[0].rawResult.empty());
  EXPECT_FALSE(shares[1].error.empty());
  EXPECT_TRUE(shares[2].cancelled) << "no script: the sheet ends cancelled";
  ASSERT_EQ(SocialSdk::Received().shares.size(), 3u);
  EXPECT_EQ(SocialSdk::Received().shares[0].contentTitle, "Plane 12");
  EXPECT_THAT(screenButtons, ElementsAre(ElementsAre("post", "cancel"), ElementsAre("post", "cancel"),
                                         ElementsAre("post", "cancel")));
}

TEST(SocialSdkInit, BothFormsCompleteEachOnALaterFrameAndTheSdkIsInitialisedAtOnce) {
  engine::HeadlessHost host;
  std::vector<std::string> completed;
  SocialSdk::Init({.appId = "app"}, [&] { completed.push_back("logger"); }, {});
  EXPECT_TRUE(SocialSdk::IsInitialized());
  SocialSdk::Init([&] { completed.push_back("manager"); }, {});
  // The SDK already counts as initialised here, but neither callback may have run inside Init;
  // they follow on a later frame in call order.
  EXPECT_THAT(completed, IsEmpty());
  host.Step(2);
  EXPECT_THAT(completed, ElementsAre("logger", "manager"));
  EXPECT_EQ(SocialSdk::Received().inits.size(), 2u);
}

TEST(SocialSdkInit, ASlowInitialisationIsPendingUntilALaterFrameAndToleratesASecondOne) {
  engine::HeadlessHost host;
  SocialSdk::SetSlowInitialisation(true);
  int completions = 0;
  SocialSdk::Init([&] { ++completions; }, {});
  SocialSdk::Init([&] { ++completions; }, {});
  EXPECT_FALSE(SocialSdk::IsInitialized());
  // Sent while the initialisation is pending. The check after the steps shows that the event was
  // not held back and sent later.
  SocialSdk::LogAppEvent("fb_mobile_search", 1.0f, {});
  host.Step(2);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(SocialSdk::Received().appEvents.empty()) << "an event before initialisation is dropped";

  SocialSdk::LogAppEvent("fb_mobile_search", 1.0f, {{"fb_description", "launch"}});
  ASSERT_EQ(SocialSdk::Received().appEvents.size(), 1u);
  EXPECT_EQ(SocialSdk::Received().appEvents[0].parameters, (SocialSdk::Parameters{{"fb_description", "launch"}}));
}

// The log-in kept in a data folder of the test's own, from one start (a
// Reset, then Init) to the next.
class KeptLoginTest : public SocialSdkTest {
 protected:
  // The base fixture has already initialised the SDK by now, so the kept file first matters at the
  // next start. The earlier root is saved before the body replaces it.
  KeptLoginTest() : earlierRoot(engine::DataFolder::Root()) {
    engine::DataFolder::SetRoot(data.Path());
    SocialSdk::KeepLoginIn(SocialSdk::kLoginFile);
  }
  // The root goes back here, in the body, because the temporary folder is destroyed right after it
  // as a member.
  ~KeptLoginTest() override {
    SocialSdk::KeepLoginIn(std::nullopt);
    SocialSdk::Reset();
    engine::DataFolder::SetRoot(earlierRoot);
  }
  // A failed ASSERT in here leaves this helper alone; the calling test still goes on.
  void LogInAs(const std::string& account) {
    SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, account});
    LogIn();
    host.Step(2);
    ASSERT_TRUE(SocialSdk::IsLoggedIn());
  }
  // The SDK as the next start of the app finds it.
  void NextStart() {
    SocialSdk::Reset();
    SocialSdk::Init([] {}, [](bool) {});
    host.Step(2);
  }

  testing_support::TempDir data;
  std::filesystem::path earlierRoot;
  engine::LogCapture log;
};

TEST_F(KeptLoginTest, ALogInLastsIntoTheNextStartWithItsTokenUntilTheLogOut) {
  LogInAs("1042");
  const SocialSdk::AccessToken token = *SocialSdk::CurrentAccessToken();
  // The mask keeps the nine permission bits, which must be exactly read and write for the owner,
  // 0600.
  EXPECT_EQ(std::filesystem::status(data.Path() / SocialSdk::kLoginFile).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the token is the player's alone";

  NextStart();
  ASSERT_TRUE(SocialSdk::IsLoggedIn());
  EXPECT_EQ(SocialSdk::CurrentAccessToken()->tokenString, token.tokenString);
  EXPECT_EQ(SocialSdk::CurrentAccessToken()->expirationTime, token.expirationTime);
  EXPECT_EQ(SocialSdk::CurrentAccessToken()->userId, "1042");
  // The restored token came from the file alone, without a refresh behind it.
  EXPECT_EQ(SocialSdk::Received().refreshes, 0);

  // A refresh is kept too.
  clock->AdvanceSeconds(10);
  // The clock has moved ten seconds because the token text contains its expiry second; with the
  // clock standing still the new text could equal the old.
  SocialSdk::RefreshCurrentAccessToken([](const auto&) {});
  host.Step();
  const std::string refreshed = SocialSdk::CurrentAccessToken()->tokenString;
  ASSERT_NE(refreshed, token.tokenString);
  NextStart();
  EXPECT_EQ(SocialSdk::CurrentAccessToken()->tokenString, refreshed);

  SocialSdk::LogOut();
  NextStart();
  EXPECT_FALSE(SocialSdk::IsLoggedIn());
  EXPECT_FALSE(std::filesystem::exists(data.Path() / SocialSdk::kLoginFile));
}

TEST_F(KeptLoginTest, AnExpiredLogInIsNotRestored) {
  SocialSdk::SetTokenLifetimeSeconds(60);
  LogInAs("1042");
  // One second past the 60 s lifetime. Within a running start an expired token stays current, but
  // a new start does not take it up.
  clock->AdvanceSeconds(61);
  NextStart();
  EXPECT_FALSE(SocialSdk::IsLoggedIn());
}

TEST_F(KeptLoginTest, AKeptLogInThatDoesNotReadIsSetAsideAndTheSdkStartsLoggedOut) {
  // The three texts fail at different depths: JSON that breaks off, an object whose token is
  // empty, and valid JSON that is not an object.
  for (const char* text : {"{\"token\": 5", R"({"token": "", "user_id": "1042", "expires_utc": 1})", "[]"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::DataFolder::WriteAtomic(SocialSdk::kLoginFile, text));
    NextStart();
    EXPECT_FALSE(SocialSdk::IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / SocialSdk::kLoginFile));
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be read"));
  int aside = 0;
  // The comparison adds 0 or 1 per file name. Three damaged files went through the loop, but one
  // still lying aside is enough to pass.
  for (const std::string& name : engine::DataFolder::List()) aside += name.starts_with("social_sdk_login.json.corrupt-");
  EXPECT_GE(aside, 1) << "kept for a look";
}

TEST_F(KeptLoginTest, WithoutAFileNamedTheLogInLastsOnlyThisStart) {
  SocialSdk::KeepLoginIn(std::nullopt);
  LogInAs("1042");
  NextStart();
  EXPECT_FALSE(SocialSdk::IsLoggedIn());
  // The whole folder must be empty, so the log-in has left no file under another name either.
  EXPECT_TRUE(engine::DataFolder::List().empty());
}

}  // namespace
