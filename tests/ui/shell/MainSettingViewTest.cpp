/*
 * Opens the career window on a built board, taps its named objects and checks what a player would
 * see and hear, along with saves, logged events and follow-up windows. The base fixture swaps the
 * windows this one leads to for stubs, so a test can read which window was asked for and with
 * which context. Derived fixtures add a helper that opens the settings or glory tab before the
 * real steps. Values that the window or board reads while opening, such as names, badge levels and
 * plane levels, have to be set before the opening helper runs.
 */
#include "ui/shell/MainSettingView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "SettingWindowFixture.h"
#include "board/CalculateMoneyUtil.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/host/Application.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "support/BehaviorRecords.h"
#include "platform/native/NativeBridge.h"
#include "progression/ShopWindowContextData.h"
#include "quests/JumpIntent.h"
#include "ui/shell/DataViewItem.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/shell/SettingActions.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"
#include "support/AnalyticsRecords.h"
#include "support/KeptShot.h"
#include "support/WidgetRects.h"
#include "ui/LanguageConst.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace setting_windows {
namespace {

using Varkel::WindowID;
constexpr WindowID kCareer = WindowID::WindowID_MainSettingView;

class MainSettingViewTest : public SettingWindowFixture {
 protected:
  // The base constructor has already prepared the host and the stubs by now. Logging is set up
  // here, before a test opens the window, because opening it reports an event that the tests
  // count.
  MainSettingViewTest() {
    EventLogger::Init("Group_0");
    testing_support::BehaviorRecords::OpenGate();
  }
  int BehaviourEvents(const std::string& name) const { return behaviour.Count(name); }
  // As a member, it exists before the constructor body runs and starts fresh for each test, so
  // counts don't carry over from another test's instance.
  testing_support::BehaviorRecords behaviour;
  bool Shows(const std::string& body) { return Find(kCareer, body).ActiveInHierarchy(); }
  // The order is fixed as data, glory, settings, so ElementsAre compares position by position. The
  // selected tab has the plain sprite name and the other two end in "_off".
  std::vector<std::string> TabSprites() {
    return {SpriteOf(kCareer, "DataBtn"), SpriteOf(kCareer, "GloryBtn"), SpriteOf(kCareer, "SettingBtn")};
  }
};

TEST_F(MainSettingViewTest, ItOpensOnTheDataTabAndReportsThatOnce) {
  Open(kCareer);

  EXPECT_TRUE(Shows("Data"));
  EXPECT_FALSE(Shows("Glory"));
  EXPECT_FALSE(Shows("Settings"));
  EXPECT_THAT(TabSprites(), ElementsAre("data_btn", "glory_btn_off", "setting_btn_off"));
  EXPECT_EQ(BehaviourEvents("open_career_stats"), 1);
}

// On every tab and in every language the close X stands clear of the tab
// buttons and their labels.
TEST_F(MainSettingViewTest, TheCloseButtonStandsClearOfEveryTabInEveryLanguage) {
  using testing_support::WorldRect;
  // Five languages, three selected tabs and three buttons per tab give 45 separation checks.
  for (const char* language : {LanguageConst::English, LanguageConst::Chinese, LanguageConst::French,
                               LanguageConst::German, LanguageConst::Japanese}) {
    // The language is set before opening, so the window builds its labels in it.
    engine::Localization::SetLanguage(language);
    Open(kCareer);
    for (const char* tab : {"DataBtn", "GloryBtn", "SettingBtn"}) {
      Tap(kCareer, tab);
      Host().Step();
      // The shot name joins the language and the tapped tab, so the fifteen combinations don't
      // overwrite one another.
      testing_support::KeepShot(Host().runtime(), "SKYPORT_SETTINGS_SHOTS", std::string(language) + "_" + tab);
      // Measured again after each tab change, since selecting a tab may change what is laid out
      // around the button.
      const engine::Rect close = WorldRect(Find(kCareer, "CloseBtn"));
      for (const char* button : {"DataBtn", "GloryBtn", "SettingBtn"}) {
        testing_support::ExpectApart(close, WorldRect(Find(kCareer, button)), std::string(language) + " " + button);
      }
    }
    // The window has to go before the next round, so that the next Open shows it afresh in the
    // next language.
    Tap(kCareer, "CloseBtn");
    RunUntilClosed(kCareer, 2.0);
  }
  // The language is shared by the whole process, so it is put back for the tests that follow.
  engine::Localization::SetLanguage(LanguageConst::English);
}

// Starts from the data tab and moves to glory, then settings. Each step checks the new body, the
// body just left, the three sprites and the event for that tab.
TEST_F(MainSettingViewTest, EachTabButtonShowsItsTabAlone) {
  Open(kCareer);

  Tap(kCareer, "GloryBtn");
  EXPECT_TRUE(Shows("Glory"));
  EXPECT_FALSE(Shows("Data"));
  EXPECT_THAT(TabSprites(), ElementsAre("data_btn_off", "glory_btn", "setting_btn_off"));
  EXPECT_EQ(BehaviourEvents("open_career_glory"), 1);

  Tap(kCareer, "SettingBtn");
  EXPECT_TRUE(Shows("Settings"));
  EXPECT_FALSE(Shows("Glory"));
  EXPECT_THAT(TabSprites(), ElementsAre("data_btn_off", "glory_btn_off", "setting_btn"));
  EXPECT_EQ(BehaviourEvents("open_career_settings"), 1);
  // Open cleared the recorder, so the two entries are exactly the two tab taps.
  EXPECT_THAT(recorder->OneShots(), ElementsAre("ButtonPress", "ButtonPress"));
}

TEST_F(MainSettingViewTest, TheCloseButtonSoundsBackAndClosesTheWindow) {
  Open(kCareer);

  Tap(kCareer, "CloseBtn");

  EXPECT_THAT(recorder->OneShots(), ElementsAre("Backwards"));
  // RunUntilClosed gives the time of closing. A result of zero or more is taken as closed within
  // the limit.
  EXPECT_EQ(RunUntilClosed(kCareer, 1.0) >= 0.0, true);
}

// The settings tab, opened.
class SettingsTabTest : public MainSettingViewTest {
 protected:
  // Clearing the recorder at the end drops the press sound of the tab button, so a test's sound
  // list begins with its own first tap.
  void OpenSettings() {
    Open(kCareer);
    Tap(kCareer, "SettingBtn");
    Host().Step();
    recorder->Clear();
  }
};

TEST_F(SettingsTabTest, TurningMusicOnSoundsTheButtonSavesTheSwitchAndShowsIt) {
  // Switched off before the window opens, so the button has to pick up its first sprite from the
  // existing state.
  SoundManager::Instance().ChangeMusicState(false);
  OpenSettings();
  EXPECT_EQ(SpriteOf(kCareer, "MusicBtn"), "off");

  Tap(kCareer, "MusicBtn");

  EXPECT_THAT(recorder->OneShots(), ElementsAre("ButtonPress"));
  // The switch is checked in four places: the live sound state, the saved setting, the button's
  // sprite and the music that is playing. A change that reaches just some of them fails here.
  EXPECT_TRUE(SoundManager::Instance().MusicSoundState());
  EXPECT_TRUE(CommonDataManager::Instance().CurrentMusicState());
  EXPECT_EQ(SpriteOf(kCareer, "MusicBtn"), "on");
  EXPECT_EQ(recorder->CurrentMusic(), SoundManager::NORMAL_BGM);
}

TEST_F(SettingsTabTest, TheMusicSwitchReopensTheGateAnAdClosed) {
  SoundManager& sound = SoundManager::Instance();
  sound.ChangeMusicState(false);
  // This temporary gate is separate from the music switch set on the line before. Both are closed,
  // so one tap has to open both.
  sound.ChangeTmpMusicState(false);
  OpenSettings();

  Tap(kCareer, "MusicBtn");

  // The press sound is asked for before the tap reopens the gate, which is why this tap stays
  // silent even though the gate is open afterwards.
  EXPECT_THAT(recorder->OneShots(), IsEmpty()) << "the gate held the button sound back";
  EXPECT_TRUE(sound.tmpMusic);
  EXPECT_TRUE(sound.MusicSoundState());
}

// The press sound comes before the switch changes. Turning effects off is therefore still heard,
// while turning them back on is silent.
TEST_F(SettingsTabTest, TheEffectsSwitchGatesTheButtonSound) {
  OpenSettings();

  Tap(kCareer, "ButtonSoundBtn");
  EXPECT_THAT(recorder->OneShots(), ElementsAre("ButtonPress")) << "the tap sounds before the switch goes off";
  EXPECT_EQ(SpriteOf(kCareer, "ButtonSoundBtn"), "off");
  EXPECT_FALSE(CommonDataManager::Instance().CurrentSoundState());

  // After clearing, the music tap is silent because effects are off. The effects tap is silent
  // too, because its sound is tried while the switch is still off.
  recorder->Clear();
  Tap(kCareer, "MusicBtn");
  Tap(kCareer, "ButtonSoundBtn");
  EXPECT_THAT(recorder->OneShots(), IsEmpty());
  EXPECT_TRUE(CommonDataManager::Instance().CurrentSoundState());
  EXPECT_EQ(SpriteOf(kCareer, "ButtonSoundBtn"), "on");
}

TEST_F(SettingsTabTest, ItShowsThePlayersIdAndTheVersion) {
  // The shown id keeps the part after the underscore and puts Captain in front, so u_4711 becomes
  // Captain_4711.
  CommonDataManager::Instance().SetUserID("u_4711");
  OpenSettings();

  EXPECT_EQ(TextOf(kCareer, "UserIDLabel"), "ID: Captain_4711");
  EXPECT_EQ(TextOf(kCareer, "VersionLabel"), "Version 1.12.0");
}

TEST_F(SettingsTabTest, CopyPutsThePlayersIdOnTheClipboardAndReplacesTheToast) {
  CommonDataManager::Instance().SetUserID("u_4711");
  // A toast is already up before the copy, so the test can tell that the new message takes its
  // place rather than being dropped.
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>("Earlier news"));
  OpenSettings();

  Tap(kCareer, "CopyBtn");
  Host().RunFor(0.2);

  // The clipboard gets the bare id, without the "ID: " prefix that the label shows.
  EXPECT_EQ(platform::NativeBridge::ClipboardText(), "Captain_4711");
  // Stops the test here if the toast is missing, because TextOf throws when the window is not
  // open.
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_ToastView));
  EXPECT_EQ(TextOf(WindowID::WindowID_ToastView, "NoMoreLabel"), ToastConst::USER_ID_COPY_SUCCESSED);
}

TEST_F(SettingsTabTest, TheConnectLabelFollowsTheSocialLogInState) {
  OpenSettings();
  EXPECT_EQ(TextOf(kCareer, "Label_connect"), "Connect");
  auto& bus = Varkel::NotificationController::Instance();

  // The label is read straight after sending, with no host step between, so the window has to
  // update it during the call.
  bus.SendNotification(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  EXPECT_EQ(TextOf(kCareer, "Label_connect"), "Log out");

  bus.SendNotification(NotifyConst::CMD_FACEBOOK_LOG_OUT);
  EXPECT_EQ(TextOf(kCareer, "Label_connect"), "Connect");
}

TEST_F(SettingsTabTest, FeedbackOpensTheFanPage) {
  std::vector<std::string> opened;
  // The opener collects addresses instead of launching a browser. It holds a reference to the
  // local list, so it must not outlive this test.
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  OpenSettings();

  Tap(kCareer, "FeedBackBtn");

  EXPECT_THAT(opened, ElementsAre("https://www.facebook.com/skyportmerge"));
  EXPECT_THAT(recorder->OneShots(), ElementsAre("ButtonPress"));
  // Removes the opener before the list it refers to goes out of scope.
  engine::Application::SetUrlOpener(nullptr);
}

TEST_F(SettingsTabTest, AChineseDeviceGetsNoConnectButtonAndTheFeedbackButtonLower) {
  // Makes the game's idea of the device language follow the engine's, so the SetLanguage call
  // below affects both. It is installed before the window opens, because the layout is chosen from
  // it.
  GameStateManager::SetUiLanguageSource([] { return engine::Localization::Language(); });
  engine::Localization::SetLanguage("Chinese");
  OpenSettings();

  EXPECT_FALSE(Find(kCareer, "ConnectBtn").ActiveSelf());
  EXPECT_FALSE(Find(kCareer, "Facebook_Connet_Icon").ActiveSelf());
  // With the connect button hidden, the feedback button sits at -115 instead of the -24 used
  // elsewhere, and the connect label is centred at x 0.
  EXPECT_EQ(Find(kCareer, "FeedBackBtn").transform().LocalPosition(), engine::Vec2(0.0f, -115.0f));
  EXPECT_EQ(Find(kCareer, "Label_connect").transform().LocalPosition().x, 0.0f);
  // The source is shared state, so it is cleared again for later tests.
  GameStateManager::SetUiLanguageSource(nullptr);
}

TEST_F(SettingsTabTest, ElsewhereTheConnectButtonShowsAndFeedbackSitsBelowIt) {
  OpenSettings();

  EXPECT_TRUE(Find(kCareer, "ConnectBtn").ActiveSelf());
  EXPECT_EQ(Find(kCareer, "FeedBackBtn").transform().LocalPosition(), engine::Vec2(0.0f, -24.0f));
}

// The world rectangle a widget covers.
engine::Rect WorldRect(const engine::Widget& widget) {
  const auto corners = widget.WorldCorners();
  // Starts from a real corner rather than from zero. For a widget spanning x 0.2 to 0.5, a zero
  // start would leave xMin at 0 and make the rectangle too wide.
  engine::Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) {
    r.xMin = std::min(r.xMin, c.x), r.yMin = std::min(r.yMin, c.y);
    r.xMax = std::max(r.xMax, c.x), r.yMax = std::max(r.yMax, c.y);
  }
  return r;
}

// The comparisons are strict, so rectangles that merely touch don't overlap. With a spanning x 0
// to 2 and b spanning 2 to 4, b.xMin < a.xMax is 2 < 2, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Shared edges count as inside: an inner rectangle from 0 to 2 fits an outer one from 0 to 2.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
}

// Chinese hides the connect button and moves the feedback button down; either
// way the buttons stay on their panel and the tab's caption clear of the close
// button.
TEST_F(SettingsTabTest, TheButtonsStayOnTheirPanelAndTheTabCaptionClearOfTheCloseButton) {
  for (const char* language : {"English", "Chinese"}) {
    // Adds the language to any failure message, since the same checks run in both passes.
    SCOPED_TRACE(language);
    GameStateManager::SetUiLanguageSource([] { return engine::Localization::Language(); });
    engine::Localization::SetLanguage(language);
    OpenSettings();
    const engine::Rect panel = WorldRect(Find<engine::Sprite>(kCareer, "ContactUsBG"));
    for (const char* button : {"ConnectBtn", "FeedBackBtn"}) {
      // In Chinese the connect button is inactive, so its rectangle says nothing about the visible
      // layout.
      if (!Find(kCareer, button).ActiveSelf()) continue;
      EXPECT_TRUE(Inside(WorldRect(Find<engine::Sprite>(kCareer, button)), panel)) << button;
    }
    const engine::Rect close = WorldRect(Find<engine::Sprite>(kCareer, "CloseBtn"));
    // The search starts at the settings tab button, because "Label" is a general name and a search
    // from the window could meet another one first.
    const engine::Rect caption = WorldRect(*Find(kCareer, "SettingBtn").transform().Find("Label")->gameObject().GetComponent<engine::Label>());
    EXPECT_FALSE(Overlap(caption, close));
    GameUIUtils::OnCloseWindow(kCareer);
    // Gives the close time to finish, so the second pass opens a new window in the other language.
    Host().RunFor(1.0);
    GameStateManager::SetUiLanguageSource(nullptr);
  }
}

// The glory tab, opened with the given highest badge.
class GloryTabTest : public MainSettingViewTest {
 protected:
  // The badge level is saved before the window opens, so the row is drawn from it. The sounds of
  // the tab tap are cleared as in the settings tab helper.
  void OpenGlory(int maxBadge) {
    CommonDataManager::Instance().SetMaxBadgeLevel(maxBadge);
    Open(kCareer);
    Tap(kCareer, "GloryBtn");
    Host().Step();
    recorder->Clear();
  }
  // The badges a player sees in the tab's row.
  int BadgesShown() {
    int shown = 0;
    // Counts by hierarchy state, so a badge under a hidden parent would not be counted as seen.
    for (const auto& badge : Find(kCareer, "Badges").Children()) shown += badge->ActiveInHierarchy() ? 1 : 0;
    return shown;
  }
};

TEST_F(GloryTabTest, EarnedBadgesShowInColourAndTheCountIsOutOfTheBadgesShown) {
  OpenGlory(3);

  for (int badge = 1; badge <= 12; ++badge) {
    const std::string name = "Badge" + std::to_string(badge);
    // With a highest badge of 3, Badge3 expects "badge3" and Badge4 expects "badge4_h".
    EXPECT_EQ(SpriteOf(kCareer, name), "badge" + std::to_string(badge) + (badge <= 3 ? "" : "_h")) << name;
  }
  EXPECT_EQ(TextOf(kCareer, "CollectLabel"), "Badges collected: 3/12");
  // Ties the 12 in the text to the number of badges really visible in the row.
  EXPECT_EQ(BadgesShown(), 12);
}

TEST_F(GloryTabTest, EveryBadgeEarnedReadsAsAFullCollection) {
  OpenGlory(12);

  EXPECT_EQ(TextOf(kCareer, "CollectLabel"), "Badges collected: 12/12");
}

TEST_F(GloryTabTest, AnUnearnedBadgeLeadsToTheQuestsBadgeListOnceQuestsAreUnlocked) {
  // Raises the highest plane level to the unlock point before the board is built. Without this the
  // badge tap opens nothing, as the next test shows.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(GameStateManager::LEVEL_UNLOCK_QUESTS);
  OpenGlory(3);

  Tap(kCareer, "Badge2");
  EXPECT_THAT(StubsOpened(), IsEmpty()) << "an earned badge does nothing";

  Tap(kCareer, "Badge5");
  // An assertion that stops the test, because the next line reads the first opening and needs it
  // to exist.
  ASSERT_THAT(StubsOpened(), ElementsAre(WindowID::WindowID_QuestView));
  // The cast gives null for any other context type, so this checks that the quest window receives
  // a JumpIntent.
  EXPECT_NE(std::dynamic_pointer_cast<UI::View::Activity::JumpIntent>(StubWindow::Openings()[0].context), nullptr);
  EXPECT_GE(RunUntilClosed(kCareer, 1.0), 0.0);
  EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{"click_achievement_from", "action", "setting"}));
}

TEST_F(GloryTabTest, BeforeQuestsAreUnlockedABadgeLeadsNowhere) {
  // With no badge earned, Badge1 counts as unearned, so the silence comes from the locked quests
  // and not from the badge.
  OpenGlory(0);

  Tap(kCareer, "Badge1");

  EXPECT_THAT(StubsOpened(), IsEmpty());
  EXPECT_TRUE(IsOnScreen(kCareer));
}

// One row of the shop test: the highest plane level and the shop tab it should lead to.
struct ShopCase {
  int maxPlaneLevel;
  CurrentChoosenBar tab;
};

class DataTabShop : public MainSettingViewTest, public testing::WithParamInterface<ShopCase> {};

TEST_P(DataTabShop, AnEquipmentButtonOpensThePlaneShopOnTheTabOfTheHighestPlane) {
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(GetParam().maxPlaneLevel);
  Open(kCareer);
  // Confirms that the saved level reached the board's user data. Otherwise a wrong tab below could
  // be caused by the setup.
  ASSERT_EQ(InstanceManager::Instance().UserDataManager()->MaxPlaneLevel(), GetParam().maxPlaneLevel);

  Tap(kCareer, "TrackEquipBtn");

  ASSERT_THAT(StubsOpened(), ElementsAre(WindowID::WindowID_PlaneShopView));
  auto shop = std::dynamic_pointer_cast<ShopWindowContextData>(StubWindow::Openings()[0].context);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->CurrentChoosenBar(), GetParam().tab);
  EXPECT_GE(RunUntilClosed(kCareer, 1.0), 0.0);
}

// The two levels sit on either side of the change: 9 still opens the plane tab and 10 opens the
// equipment tab.
INSTANTIATE_TEST_SUITE_P(Levels, DataTabShop,
                         testing::Values(ShopCase{9, CurrentChoosenBar::Plane},
                                         ShopCase{10, CurrentChoosenBar::Equipment}));

TEST_F(MainSettingViewTest, TheDataTabShowsTheProfileTheLevelAndTheEarnings) {
  CommonDataManager::Instance().SetUserName("Ada");
  Open(kCareer);
  const ExpManager& exp = *InstanceManager::Instance().ExpManager();

  EXPECT_EQ(TextOf(kCareer, "UserNameLabel"), "Ada");
  EXPECT_EQ(TextOf(kCareer, "UserLevelLabel"), std::to_string(exp.UserLevel()));
  // The expected texts come from the same managers the game uses, so the test holds whatever level
  // and experience a new save starts with.
  EXPECT_EQ(TextOf(kCareer, "ExpNumLabel"),
            std::to_string(exp.CurrentUserExp()) + "/" + std::to_string(exp.LevelUpUserExp()));
  EXPECT_FALSE(Find(kCareer, "LevelMaxLabel").ActiveSelf());
  EXPECT_FALSE(Find(kCareer, "VipIcon").ActiveSelf());
  EXPECT_TRUE(Find(kCareer, "DefaultActorIcon").ActiveSelf());
  EXPECT_EQ(TextOf(kCareer, "EarningsPerSecLabel"), CalculateMoneyUtil::GetTotalProfitPerSec().ToString());
  EXPECT_TRUE(Find(kCareer, "Equip").ActiveSelf());
  EXPECT_FALSE(Find(kCareer, "Card").ActiveSelf());

  // Saving a new name is followed by the notification, and the open window then has to show it
  // without being reopened.
  CommonDataManager::Instance().SetUserName("Grace");
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CHNAGE_USER_NAME);
  EXPECT_EQ(TextOf(kCareer, "UserNameLabel"), "Grace");
}

TEST_F(MainSettingViewTest, OnlyThePlayersOwnPictureReplacesTheAvatar) {
  CommonDataManager::Instance().SetUserID("u_1");
  Open(kCareer);
  // A 2 by 2 picture with four bytes per pixel needs the 16 bytes given here.
  auto picture = std::make_shared<const engine::Texture>("avatar", 2, 2, std::vector<std::uint8_t>(16, 255));
  auto& bus = Varkel::NotificationController::Instance();

  // The notification carries the owner's id next to the picture. u_2 is not this player, so the
  // default icon stays.
  bus.SendNotification(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, {std::string("u_2"), picture});
  EXPECT_TRUE(Find(kCareer, "DefaultActorIcon").ActiveSelf());
  EXPECT_FALSE(Find(kCareer, "CustomActorIcon").ActiveSelf());

  bus.SendNotification(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, {std::string("u_1"), picture});
  EXPECT_FALSE(Find(kCareer, "DefaultActorIcon").ActiveSelf());
  // Compares for the same texture object, not just one that looks alike.
  EXPECT_EQ(Find<engine::TextureWidget>(kCareer, "CustomActorIcon").GetTexture(), picture);
}

// The fraction is shown times 100 and a needed decimal is kept, so 0.025 reads 2.5% and not 3%.
TEST(DataViewItem, AnEquipmentValueShowsAsAWholePercentage) {
  EXPECT_EQ(DataViewItem::EquipPercentText(0.15f), "15%");
  EXPECT_EQ(DataViewItem::EquipPercentText(0.025f), "2.5%");
  EXPECT_EQ(DataViewItem::EquipPercentText(1.0f), "100%");
}

TEST_F(MainSettingViewTest, AvatarTapsOpenTheDebugWindowOnlyInDeveloperBuilds) {
  Open(kCareer);
  // Taps exactly as many times as the debug window asks for. The build then decides whether that
  // opens it or does nothing.
  for (int tap = 0; tap < SettingActions::DEBUG_VIEW_TAPS; ++tap) Tap(kCareer, "ActorBtn");

  if (engine::Application::DevToolsEnabled()) {
    EXPECT_THAT(StubsOpened(), ElementsAre(WindowID::WindowID_DebugView));
  } else {
    EXPECT_THAT(StubsOpened(), IsEmpty());
  }
}

}  // namespace
}  // namespace setting_windows
