/*
 * Shows the quit window, taps its buttons by screen position and checks the resulting sounds,
 * logged events, open windows, saves and quit state. The fixture opens the window for every test
 * and waits for its animation, so a test body starts with buttons that can be tapped. A test that
 * closes the window must show it again before tapping another button.
 */
#include "ui/shell/QuitView.h"

#include <gtest/gtest.h>

#include "ui/SystemWindowFixture.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Widget.h"
#include "online/EventLogger.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/ToastModel.h"
#include "support/AnalyticsRecords.h"

namespace {
using Varkel::WindowID;

class QuitViewTest : public system_windows::SystemWindowFixture {
 protected:
  QuitViewTest() {
    // Logging is set up before the window is shown, because showing it logs an event that the
    // first test reads.
    EventLogger::Init("Group_0");
    SoundManager::Instance();
    GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView);
    Host().RunFor(1.0);  // the open animation is over
  }

  // Taps the centre of a button of the window.
  void TapButton(const char* name) {
    engine::Transform* button = GameUIUtils::GetWindowObject(WindowID::WindowID_QuitView)->transform().FindDeep(name);
    ASSERT_NE(button, nullptr) << name;
    const engine::Vec2 world = button->WorldPosition();
    // The world origin is the screen point (540, 960) and one world unit is 960 pixels, so a
    // button at world x 0.25 is tapped at 540 + 240 = 780.
    Host().Tap({540.0f + world.x * 960.0f, 960.0f + world.y * 960.0f});
  }
};

TEST_F(QuitViewTest, ShowingItIsLogged) {
  EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{QuitView::ANALYTICS_EVENT, "action", "show"}));
}

TEST_F(QuitViewTest, StayAndTheCloseButtonJustCloseIt) {
  for (const char* name : {"NoBtn", "CloseBtn"}) {
    recorder->Clear();
    TapButton(name);
    EXPECT_FALSE(IsOnScreen(WindowID::WindowID_QuitView)) << name;
    EXPECT_EQ(recorder->OneShots(), std::vector<std::string>{"Backwards"}) << name;
    EXPECT_FALSE(engine::Runtime::Current().QuitRequested());
    // The tap closed the window, so it is opened again for the second button. The last pass leaves
    // it open.
    GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView);
    Host().RunFor(1.0);
  }
}

TEST_F(QuitViewTest, QuitClosesEveryWindowFlushesTheSavesAndStops) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>("Bye"));
  // Leaves an unwritten change behind, so the check for no unsaved changes proves that quitting
  // flushed it.
  engine::Prefs::Instance().SetString("unsaved", "value");
  recorder->Clear();
  TapButton("YesBtn");
  EXPECT_EQ(recorder->OneShots(), std::vector<std::string>{"ButtonPress"});
  EXPECT_EQ(testing_support::StatisticsEvents().back(), (LoggedEvent{QuitView::ANALYTICS_EVENT, "action", "exit"}));
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_QuitView));
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_ToastView));
  EXPECT_FALSE(engine::Prefs::Instance().HasUnsavedChanges());
  // Accepts both stages, since the stop may be just requested or already carried out when the tap
  // returns.
  EXPECT_TRUE(engine::Runtime::Current().QuitRequested() || engine::Runtime::Current().HasQuit());
}

}  // namespace
