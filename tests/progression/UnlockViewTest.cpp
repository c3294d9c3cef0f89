/*
 * Tests the window that presents a newly unlocked plane, its share button, and the rules for the
 * links and texts a share may carry. The window tests raise the plane level, wait for the window
 * to open by itself, tap a button and then read what the simulated social SDK and the event log
 * received. A share's outcome has to be scripted before the button is tapped, and its answer
 * arrives some frames later. The link tests at the end call the parsing and checking code
 * directly, without a running game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "online/FacebookManager.h"
#include "platform/social/SocialSdk.h"
#include "online/ShareContent.h"
#include "online/ShareSettings.h"
#include "platform/social/SocialSdk.h"
#include "progression/UnlockView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"

namespace popup_testing {
namespace {

using testing::ElementsAre;
using Varkel::WindowID;

class UnlockViewTest : public PopupFixture {
 protected:
  static const std::vector<platform::SocialSdk::SharedLink>& Posted() { return platform::SocialSdk::Received().shares; }

  static UnlockView& Unlock() {
    return *GameUIUtils::GetWindowObject(WindowID::WindowID_UnlcockView)->GetComponent<UnlockView>();
  }
  // The new plane level through the developer shortcut; its window open.
  void OpenUnlock(int level) {
    CommonDataManager::Instance().SetHasShowRankTip(true);
    Planes().SetPlaneLevel(level);
    ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 1.0));
    // 1.8 s outlasts the 1.5 s for which the share button stays hidden, so a test can tap it as
    // soon as this returns.
    Run(1.8);
  }
  // Counts over the whole event record, so repeated shares in one test give a running total and
  // not a count per share.
  static int Logged(const std::string& event) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) count += logged.event == event ? 1 : 0;
    return count;
  }
  // How the player ends the next share sheet: posts, cancels, or the post fails.
  static void Answer(bool cancelled, const std::string& error) {
    using platform::SocialSdk;
    // A cancel wins over an error text, an empty text means the post went out, and other texts
    // mean failure. The text only picks the outcome: "network down" itself is not passed to the
    // SDK.
    const SocialSdk::Outcome outcome =
        cancelled ? SocialSdk::Outcome::Cancel : (error.empty() ? SocialSdk::Outcome::Choose : SocialSdk::Outcome::Fail);
    SocialSdk::ScriptShare({outcome});
  }
};

TEST_F(UnlockViewTest, LevelFiveInTheMainSceneShowsTheNewPlaneAndOffersTheShareAfterAMoment) {
  StartBoard();
  CommonDataManager::Instance().SetHasShowRankTip(true);
  Planes().SetPlaneLevel(5);
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 1.0));
  // The two waits sit on either side of the 1.5 s delay: 1.0 s is too early for the button, and
  // 1.0 + 0.8 = 1.8 s is past it.
  Run(1.0);
  EXPECT_FALSE(InWindow(WindowID::WindowID_UnlcockView, "ShareButton")->ActiveSelf()) << "hidden for 1.5 s";
  Run(0.8);
  Shot("unlock_level5");

  EXPECT_TRUE(InWindow(WindowID::WindowID_UnlcockView, "ShareButton")->ActiveSelf());
  EXPECT_TRUE(Unlock().ShouldShowShare());
  EXPECT_EQ(Unlock().PlaneLevel(), 5);
  EXPECT_GT(InWindow(WindowID::WindowID_UnlcockView, "PlaneSpeedSprite")->transform().LocalScale().x, 0.0f);
  EXPECT_EQ(Logged("show_unlock_share"), 1);
  EXPECT_TRUE(CommonDataManager::Instance().ShowBottomView()) << "the bottom bar opens from level 3";
}

TEST_F(UnlockViewTest, LevelThreeOffersNoShare) {
  StartBoard();
  OpenUnlock(3);
  EXPECT_FALSE(Unlock().ShouldShowShare());
  EXPECT_FALSE(InWindow(WindowID::WindowID_UnlcockView, "ShareButton")->ActiveSelf());
}

struct ShareCase {
  bool cancelled;
  std::string error;
  int successEvents;
};

TEST_F(UnlockViewTest, ALoggedInShareClosesTheWindowWhateverTheAnswerAndOnlySuccessIsLogged) {
  // One success followed by a cancel and a failure keeps the expected total of logged results at 1
  // after each round, so a wrongly logged cancel or failure would show at once.
  const ShareCase cases[] = {{false, "", 1}, {true, "", 0}, {false, "network down", 0}};
  StartBoard();
  platform::SocialSdk::Init({}, {});
  // With a current token the tap goes straight to the share. The logged-out test below leaves this
  // out and gets the log-in first.
  platform::SocialSdk::SetCurrentAccessToken(platform::SocialSdk::AccessToken{"simfb:1042:4102444800", 4102444800, "1042"});
  int level = 5;
  int successes = 0;
  for (const ShareCase& c : cases) {
    Answer(c.cancelled, c.error);
    // The level climbs 5, 6, 7 because the window opens for a newly reached plane level, so each
    // round needs one not reached before.
    OpenUnlock(level++);
    TapInWindow(WindowID::WindowID_UnlcockView, "ShareButton");
    // No frame is run by the test between the tap and this check. The window has to wait for the
    // SDK's answer, which is handled during the next 0.3 s.
    EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView)) << "the answer comes later";
    Run(0.3);
    successes += c.successEvents;
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView)) << c.error;
    EXPECT_EQ(Logged("result_share"), successes) << c.error;
  }
  // The cancelled and the failed share are recorded too: the SDK notes what it was asked to post,
  // whatever the outcome.
  ASSERT_EQ(Posted().size(), 3u);
  const auto& post = Posted().front();
  EXPECT_EQ(post.contentTitle, "To be a captain, find rare plane and develope your airline!");
  EXPECT_EQ(post.contentDescription, "Develope An New Airline!");
  EXPECT_EQ(post.contentUrl, ShareSettings::ApiHost() + "/kpx/share/tarrow");
  EXPECT_EQ(post.photoUrl, ShareSettings::ContentHost() + "/TarrowShare/share.png");
}

TEST_F(UnlockViewTest, LoggedOutTheShareLogsInFirstAndSharesWhenTheLogInSucceeds) {
  StartBoard();
  Answer(false, "");
  OpenUnlock(5);

  TapInWindow(WindowID::WindowID_UnlcockView, "ShareButton");
  // The origin is kept with the log-in, marking it as one begun for a share and not from some
  // other screen.
  EXPECT_EQ(FacebookManager::Instance().LastLoginFrom(), LoginFrom::ShareContent);
  EXPECT_EQ(platform::SocialSdk::Received().loginPermissions.size(), 1u);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
  EXPECT_TRUE(Posted().empty());

  // Sent by hand in place of the SDK's own answer. The post is expected before another frame runs,
  // so the share starts inside the notification's handler.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  ASSERT_EQ(Posted().size(), 1u);
  Run(0.3);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView));
}

TEST_F(UnlockViewTest, ARefusedLogInClosesTheLoadingWindowAndLeavesTheUnlockWindowOpen) {
  StartBoard();
  OpenUnlock(5);

  TapInWindow(WindowID::WindowID_UnlcockView, "ShareButton");
  Run(0.5);

  // The loading window has come and gone by now, so only the record of shown windows can prove
  // that it was up.
  EXPECT_THAT(shown, testing::Contains(WindowID::WindowID_LoadingView)) << "it was up";
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView));
  EXPECT_TRUE(Posted().empty());
}

TEST_F(UnlockViewTest, ClosingTheWindowByAnyWayLetsTheMainScreenKnow) {
  StartBoard();
  OpenUnlock(5);
  TapInWindow(WindowID::WindowID_UnlcockView, "CoolButton");
  Run(0.2);
  // Exactly one notification is required; a second would make the main screen react twice to a
  // single close.
  EXPECT_THAT(progress, testing::Contains(NotifyConst::CMD_CLOSE_UNLOCK_VIEW).Times(1));
}

struct LinkCase {
  std::string url;
  bool allowed;
};

TEST(ShareLinks, OnlyHttpsLinksToTheShareHostsAreTaken) {
  // The host has to match as a whole, so a longer name that merely begins with an accepted host
  // fails. Letter case in the host is ignored and an explicit 443 passes because it is the https
  // default, while another port, a user part, plain http or another scheme is refused.
  const LinkCase cases[] = {
      {"https://cdn.skyportmerge.example/pic.png", true},
      {"https://API.skyportmerge.example/kpx/share", true},
      {"https://cdn.skyportmerge.example:443/a", true},
      {"http://cdn.skyportmerge.example/pic.png", false},
      {"https://cdn.skyportmerge.example.evil.example/a", false},
      {"https://user@cdn.skyportmerge.example/a", false},
      {"https://cdn.skyportmerge.example:8443/a", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(ShareSettings::IsAllowedLink(c.url), c.allowed) << c.url;
}

TEST(ShareLinks, TheUnlockShareKeepsRemoteTextsAndOnlyAllowedLinks) {
  const ShareContent defaults = ShareContent::Defaults();
  // An empty text and broken JSON both fall back to the defaults, so a share can be built whatever
  // the remote setting holds.
  EXPECT_EQ(ShareContent::ForUnlockShare("").title, defaults.title);
  EXPECT_EQ(ShareContent::ForUnlockShare("{broken").content, defaults.content);

  // Each field is judged by itself: the refused image link and the numeric quote take their
  // defaults, while the title, content and reference link beside them are kept.
  const ShareContent remote = ShareContent::ForUnlockShare(
      R"({"title": "Fly!", "content": "Join", "imageUrl": "http://elsewhere.example/x.png",
          "referenceTxt": "https://api.skyportmerge.example/share/2", "quote": 5})");
  EXPECT_EQ(remote.title, "Fly!");
  EXPECT_EQ(remote.content, "Join");
  EXPECT_EQ(remote.imageUrl, defaults.imageUrl) << "not an allowed link";
  EXPECT_EQ(remote.referenceTxt, "https://api.skyportmerge.example/share/2");
  EXPECT_EQ(remote.quote, defaults.quote) << "not a text";
}

}  // namespace
}  // namespace popup_testing
