/*
 * Opens the older-style settings window and checks its profile texts, switches, layout and the
 * windows it leads to. Tests write names, ids, levels and sound states first, then open the
 * window, then tap or send notifications and read the result from the named objects. Social
 * log-in, pictures and name changes reach the window as notifications rather than taps. The shared
 * fixture supplies the board, the lookup helpers and the stub windows.
 */
#include "ui/shell/SettingView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SettingWindowFixture.h"
#include "engine/host/Application.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/shell/SettingActions.h"
#include "ui/SoundManager.h"

using testing::ElementsAre;

namespace setting_windows {
namespace {

using Varkel::WindowID;
constexpr WindowID kSettings = WindowID::WindowID_SettingView;

class SettingViewTest : public SettingWindowFixture {
 protected:
  engine::Vec2 PositionOf(const std::string& name) { return Find(kSettings, name).transform().LocalPosition(); }
  // Wraps the notification call for this file. Parameters travel as std::any, so their order and
  // exact types matter to the receiver, which is why ids are sent as std::string and not as
  // literals.
  static void Send(std::uint32_t id, std::vector<std::any> param = {}) {
    Varkel::NotificationController::Instance().SendNotification(id, std::move(param));
  }
};

TEST_F(SettingViewTest, ItShowsTheProfileTheEarningsAndTheSwitches) {
  CommonDataManager::Instance().SetUserName("Ada");
  CommonDataManager::Instance().SetUserID("u_77");
  NativeDataManager::Instance().SetUserLevel(4);
  // Effects are switched off while music keeps its starting state, so the two buttons must show
  // different sprites and can't be mixed up unnoticed.
  SoundManager::Instance().ChangeSoundState(false);

  Open(kSettings);

  EXPECT_EQ(TextOf(kSettings, "UserName"), "Ada");
  EXPECT_EQ(TextOf(kSettings, "LevelLabel"), "4");
  EXPECT_EQ(TextOf(kSettings, "UserID"), "ID: Captain_77");
  EXPECT_EQ(TextOf(kSettings, "Version"), "1.12.0") << "the running version, from the build";
  EXPECT_FALSE(TextOf(kSettings, "ProfitPerSec").empty());
  EXPECT_FALSE(TextOf(kSettings, "TotalEarningsCount").empty());
  EXPECT_EQ(SpriteOf(kSettings, "MusicButton"), "on");
  EXPECT_EQ(SpriteOf(kSettings, "ButtonSoundBtn"), "off");
  EXPECT_FALSE(Find(kSettings, "VipIcon").ActiveSelf());
}

// These heights are the starting point for the log-in test below, which expects the same objects
// further down.
TEST_F(SettingViewTest, LoggedOutTheSwitchesSitHighAndTheLogInButtonShows) {
  Open(kSettings);

  EXPECT_EQ(PositionOf("MusicButton").y, 110.0f);
  EXPECT_EQ(PositionOf("ButtonSoundBtn").y, 181.0f);
  EXPECT_EQ(PositionOf("FeedBackButton"), engine::Vec2(0.0f, 8.0f));
  EXPECT_TRUE(Find(kSettings, "FacebookButton").ActiveSelf());
}

TEST_F(SettingViewTest, ALogInMovesTheSwitchesDownAndALogOutChangesNothing) {
  CommonDataManager::Instance().SetUserName("Ada");
  Open(kSettings);
  // Kept from before the log-in, because the move should change the height and leave the
  // horizontal position alone.
  const float musicX = PositionOf("MusicButton").x;

  Send(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);

  EXPECT_FALSE(Find(kSettings, "FacebookButton").ActiveSelf());
  // Log-in takes the music button from 110 to 40, the effects button from 181 to 130 and the
  // feedback button from 8 to -110.
  EXPECT_EQ(PositionOf("MusicButton"), engine::Vec2(musicX, 40.0f));
  EXPECT_EQ(PositionOf("ButtonSoundBtn").y, 130.0f);
  EXPECT_EQ(PositionOf("FeedBackButton"), engine::Vec2(0.0f, -110.0f));
  EXPECT_EQ(TextOf(kSettings, "UserNameLabel"), "Ada");

  // Logging out doesn't undo the log-in layout in an open window: the log-in button stays hidden
  // and the feedback button stays at -110.
  Send(NotifyConst::CMD_FACEBOOK_LOG_OUT);
  EXPECT_FALSE(Find(kSettings, "FacebookButton").ActiveSelf());
  EXPECT_EQ(PositionOf("FeedBackButton"), engine::Vec2(0.0f, -110.0f));
}

TEST_F(SettingViewTest, ANewNameReachesTheNameButtonOnly) {
  CommonDataManager::Instance().SetUserName("Ada");
  Open(kSettings);

  CommonDataManager::Instance().SetUserName("Grace");
  Send(NotifyConst::CMD_CHNAGE_USER_NAME);

  // The window holds the name in two labels. The notification refreshes UserNameLabel, while
  // UserName keeps the text it got when the window opened.
  EXPECT_EQ(TextOf(kSettings, "UserNameLabel"), "Grace");
  EXPECT_EQ(TextOf(kSettings, "UserName"), "Ada");
}

TEST_F(SettingViewTest, OnlyThePlayersOwnPictureReplacesTheAvatar) {
  CommonDataManager::Instance().SetUserID("u_1");
  Open(kSettings);
  auto picture = std::make_shared<const engine::Texture>("avatar", 2, 2, std::vector<std::uint8_t>(16, 255));

  // An id other than the saved u_1 leaves the default avatar showing. The same picture sent with
  // u_1 then replaces it.
  Send(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, {std::string("u_9"), picture});
  EXPECT_TRUE(Find(kSettings, "DefaultAvator").ActiveSelf());

  Send(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, {std::string("u_1"), picture});
  EXPECT_FALSE(Find(kSettings, "DefaultAvator").ActiveSelf());
  EXPECT_EQ(Find<engine::TextureWidget>(kSettings, "CustomAvator").GetTexture(), picture);
}

TEST_F(SettingViewTest, TheStarEffectWaitsForTheSecondOpeningStep) {
  // Opens the window by hand, because Open runs a full second and would pass the moment when the
  // effect is still hidden.
  BuildBoard();
  GameUIUtils::OnShowWindow(kSettings);
  Host().Step();
  EXPECT_FALSE(Find(kSettings, "StarEffect").ActiveSelf());

  Host().RunFor(1.0);
  EXPECT_TRUE(Find(kSettings, "StarEffect").ActiveSelf());
}

TEST_F(SettingViewTest, TheSwitchesFlipAndSaveTheSettings) {
  Open(kSettings);

  Tap(kSettings, "MusicButton");
  Tap(kSettings, "ButtonSoundBtn");

  EXPECT_EQ(SpriteOf(kSettings, "MusicButton"), "off");
  EXPECT_EQ(SpriteOf(kSettings, "ButtonSoundBtn"), "off");
  EXPECT_FALSE(CommonDataManager::Instance().CurrentMusicState());
  EXPECT_FALSE(CommonDataManager::Instance().CurrentSoundState());
  // Both taps are heard. The effects tap makes its sound before the switch goes off.
  EXPECT_THAT(recorder->OneShots(), ElementsAre("ButtonPress", "ButtonPress"));
}

TEST_F(SettingViewTest, BackSoundsBackAndClosesTheWindow) {
  Open(kSettings);

  Tap(kSettings, "Backwards");

  EXPECT_THAT(recorder->OneShots(), ElementsAre("Backwards"));
  EXPECT_GE(RunUntilClosed(kSettings, 1.0), 0.0);
}

// The real name window is replaced by a stub, so the test checks which window was asked for and
// nothing inside it.
TEST_F(SettingViewTest, TheNameButtonOpensTheChangeNameWindow) {
  Open(kSettings);

  Tap(kSettings, "ChangeNameBtn");

  EXPECT_THAT(StubsOpened(), ElementsAre(WindowID::WindowID_NameSettingView));
}

TEST_F(SettingViewTest, AvatarTapsInADeveloperBuildOpenTheDebugWindowAndCloseThisOne) {
  // In other builds the taps don't lead to the debug window, so the test is skipped rather than
  // failed.
  if (!engine::Application::DevToolsEnabled()) GTEST_SKIP() << "developer builds only";
  Open(kSettings);

  // Stops one tap short and checks that nothing opened, so the next tap proves the exact count.
  for (int tap = 0; tap < SettingActions::DEBUG_VIEW_TAPS - 1; ++tap) Tap(kSettings, "Avator");
  EXPECT_TRUE(StubsOpened().empty());
  Tap(kSettings, "Avator");

  EXPECT_THAT(StubsOpened(), ElementsAre(WindowID::WindowID_DebugView));
  EXPECT_GE(RunUntilClosed(kSettings, 1.0), 0.0);
}

}  // namespace
}  // namespace setting_windows
