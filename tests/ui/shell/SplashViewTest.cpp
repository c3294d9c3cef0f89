/*
 * Shows the splash window for each of its types and checks the loading bar, timing, music,
 * pictures and logged events. Tests note the time before opening, let the host run until the
 * window closes and compare the difference, so the figures are host time. Music starts are counted
 * from the recorder's events. The type travels in a SplashModel, and opening without one is a case
 * of its own.
 */
#include "ui/shell/SplashView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/SystemWindowFixture.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "store/MembershipManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/SplashModel.h"
#include "support/AnalyticsRecords.h"

#include <cmath>

#include "engine/resource/Texture.h"

namespace {
using Kind = engine::RecordingAudioBackend::Kind;
using Varkel::WindowID;

class SplashViewTest : public system_windows::SystemWindowFixture {
 protected:
  SplashViewTest() {
    EventLogger::Init("Group_0");
    SoundManager::Instance();
    Host().Step();
  }

  // An empty type opens the window with a null context. The cast gives null if the window is
  // missing or of another class, so callers that expect a splash can check the pointer.
  SplashView* Open(std::optional<SplashType> type) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_SplashView, type ? std::make_shared<SplashModel>(*type) : nullptr);
    return dynamic_cast<SplashView*>(manager->GetGameWindow(WindowID::WindowID_SplashView));
  }

  // Counts start events rather than asking what is playing, because restarting the same track
  // would leave the current name unchanged.
  int MusicStarts() const {
    return static_cast<int>(std::count_if(recorder->Events().begin(), recorder->Events().end(),
                                          [](const auto& e) { return e.kind == Kind::MusicStart; }));
  }
};

TEST_F(SplashViewTest, TheBarFillsInAboutTwoPointSevenSecondsInSilence) {
  const double opened = Now();
  SplashView* splash = Open(SplashType::LoadingGame);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(recorder->CurrentMusic(), "");

  Host().RunFor(0.25);
  // The bar has two speeds. It covers the first 0.3 in about 0.26 s and the other 0.7 in about
  // 2.44 s, near 0.29 per second. At 0.30 s it is therefore just past 0.3 and still below 0.33.
  EXPECT_LE(splash->LoadingSlider()->Value(), 0.3f);  // the fast part ends after about 0.26 s
  Host().RunFor(0.05);
  EXPECT_GT(splash->LoadingSlider()->Value(), 0.3f);
  EXPECT_LT(splash->LoadingSlider()->Value(), 0.33f);
  EXPECT_EQ(recorder->CurrentMusic(), "");

  const double closed = RunUntilClosed(WindowID::WindowID_SplashView, 5.0);
  EXPECT_NEAR(closed - opened, 2.7, 0.05);
  // Music is silent while the splash is up and the normal track plays once it closes.
  EXPECT_EQ(recorder->CurrentMusic(), "BGM_Normal");
  EXPECT_TRUE(MembershipManager::Instance().CloseSplashView);
}

TEST_F(SplashViewTest, ItClosesOnceThoughItFadesOverSeveralFrames) {
  // A Ref can be asked later whether its window is gone. A raw pointer would dangle after the
  // fade.
  engine::Ref<SplashView> splash = Open(SplashType::EnterMain);
  RunUntilClosed(WindowID::WindowID_SplashView, 5.0);
  // The count is taken when the window closes. If closing ran again on a later frame of the fade,
  // the music would start again and the count would rise.
  const int startsAtClose = MusicStarts();
  Host().RunFor(0.5);
  EXPECT_TRUE(splash.IsNull());  // the fade is over and the window gone
  EXPECT_EQ(MusicStarts(), startsAtClose);
}

TEST_F(SplashViewTest, WithMusicSwitchedOffTheSplashLeavesItOff) {
  // Set before the splash opens, so the check covers the moment at closing when the music would
  // otherwise start.
  SoundManager::Instance().ChangeMusicState(false);
  Open(SplashType::EnterMain);
  RunUntilClosed(WindowID::WindowID_SplashView, 5.0);
  EXPECT_EQ(recorder->CurrentMusic(), "");
}

TEST_F(SplashViewTest, WithoutARecordItIsTheMainBoardsSplashAndAVipNoticeHurriesIt) {
  const double opened = Now();
  SplashView* splash = Open(std::nullopt);
  // With no model, the window falls back to the main board's type.
  EXPECT_EQ(splash->currentType, SplashType::EnterMain);
  EXPECT_EQ(splash->LoadingThumb()->SpriteName(), "EnterLoading");
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_PLANE_SHOW_VIP);
  EXPECT_TRUE(splash->closeImmediately);
  // The notice shortens the splash from about 2.7 s to about 0.8 s, counted from opening.
  EXPECT_NEAR(RunUntilClosed(WindowID::WindowID_SplashView, 5.0) - opened, 0.8, 0.05);
}

TEST_F(SplashViewTest, OnlyTheMainBoardsSplashHearsTheVipNotice) {
  const double opened = Now();
  SplashView* splash = Open(SplashType::LoadingGame);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_PLANE_SHOW_VIP);
  EXPECT_FALSE(splash->closeImmediately);
  EXPECT_NEAR(RunUntilClosed(WindowID::WindowID_SplashView, 5.0) - opened, 2.7, 0.05);
}

// One row of the board test: the splash type with the picture, logo, bar sprite and event it
// should show.
struct BoardCase {
  SplashType type;
  const char* picture;
  bool logo;
  const char* thumb;
  const char* event;  // "" for none
};

class SplashBoards : public SplashViewTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(SplashBoards, ShowTheirPictureLogoBarSpriteAndAnalytics) {
  const BoardCase& c = GetParam();
  // Taken before opening, so events logged earlier by the fixture don't count towards this splash.
  const std::size_t loggedBefore = testing_support::StatisticsEvents().size();
  SplashView* splash = Open(c.type);
  ResourcePool& pool = ResourcePool::Instance();
  ASSERT_NE(splash->SplashImg()->GetTexture(), nullptr);
  EXPECT_EQ(splash->SplashImg()->GetTexture(), pool.LoadTexture(c.picture));
  EXPECT_EQ(splash->LogoImg()->gameObject().ActiveSelf(), c.logo);
  if (c.logo) {
    EXPECT_EQ(splash->LogoImg()->GetTexture(), pool.LoadTexture("Logo_English"));
    // The logo is the splash's only emblem: the picture under it carries
    // none of its own at the screen's centre, where one would show twice.
    const auto logo = pool.LoadTexture("Logo_English");
    const auto picture = pool.LoadTexture(c.picture);
    const engine::Color emblem = logo->PixelAt(logo->Width() / 2, logo->Height() / 2);
    // Samples the picture's middle column at 760/1920 of its height. Multiplying before dividing
    // matters in whole numbers: a height of 960 gives row 380, while 760 / 1920 on its own would
    // be 0.
    const engine::Color under = picture->PixelAt(picture->Width() / 2, picture->Height() * 760 / 1920);
    // Adds up the differences of the three colour channels. A gap of 0.2 in each gives 0.6 and
    // passes, while 0.05 in each gives 0.15 and fails, as the two colours are then nearly the
    // same.
    EXPECT_GT(std::fabs(emblem.r - under.r) + std::fabs(emblem.g - under.g) + std::fabs(emblem.b - under.b), 0.3f)
        << c.picture << " draws an emblem of its own";
  }
  EXPECT_EQ(splash->LoadingThumb()->SpriteName(), c.thumb);
  // A sprite name can be set without a matching image, so the resolved sprite is checked as well.
  ASSERT_NE(splash->LoadingThumb()->CurrentSprite(), nullptr);
  if (std::string(c.event).empty()) {
    EXPECT_EQ(testing_support::StatisticsEvents().size(), loggedBefore);
  } else {
    // Exactly one new event is allowed, which also makes it certain that back() is the one from
    // this splash.
    ASSERT_EQ(testing_support::StatisticsEvents().size(), loggedBefore + 1);
    EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{c.event, "action", "times"}));
  }
}

// The two loading types share a picture and have neither logo nor event. The three event types
// each have their own picture, bar sprite and event, and show the logo.
INSTANTIATE_TEST_SUITE_P(
    Types, SplashBoards,
    testing::Values(BoardCase{SplashType::LoadingGame, "Splash_English", false, "EnterLoading", ""},
                    BoardCase{SplashType::EnterMain, "Splash_English", false, "EnterLoading", ""},
                    BoardCase{SplashType::EnterSpaceEvent, "Space_Event", true, "SceneLoading", "show_space_total"},
                    BoardCase{SplashType::EnterWarEvent, "War_Event", true, "WarSceneLoading", "show_war_total"},
                    BoardCase{SplashType::EnterRevoEvent, "Revo_Event", true, "RevolutionLoading",
                              "show_revolution_total"}));

}  // namespace
