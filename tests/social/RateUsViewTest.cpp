/*
 * Checks the rating window from opening to closing: its log records, the store page, the diamond
 * reward and the timing of its stars. The fixture's constructor installs a URL opener and a close
 * listener before it shows the window, so every test starts with the window already requested and
 * one frame run. Tests then tap a button, let time run and compare what the callbacks collected
 * with the logs and the window queue. The destructor takes both callbacks away again.
 */
#include "social/RateUsView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SocialWindowFixture.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "online/EventLogger.h"
#include "support/BehaviorRecords.h"
#include "platform/native/NativeBridge.h"
#include "progression/DiamondAnimModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"

namespace {
using Varkel::WindowID;

class RateUsViewTest : public social_testing::SocialWindowFixture {
 protected:
  RateUsViewTest() {
    EventLogger::Init("Group_0");
    testing_support::BehaviorRecords::OpenGate();
    platform::NativeBridge::Reset();
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    // The reward is sampled inside the callback, at the moment the close is announced. That proves
    // the diamond request was already queued by then; a look after the test's waiting time could
    // not tell the order.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_CLOSE_RATE_US_VIEW, Varkel::NotificationDelegate([this](const Varkel::Notification&) {
          ++closedNotes;
          diamondsRequestedAtClose = DiamondsRequested();
        }));
    GameUIUtils::OnShowWindow(WindowID::WindowID_RateUsView);
    GameUIUtils::ShowQueuedWindow();  // the main window's frame does this in the game
    Host().Step();
  }
  // Both callbacks capture this fixture, so they have to go before its members are destroyed.
  ~RateUsViewTest() override {
    Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_CLOSE_RATE_US_VIEW);
    engine::Application::SetUrlOpener(nullptr);
  }
  static RateUsView* View() {
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_RateUsView);
    return window != nullptr ? window->GetComponent<RateUsView>() : nullptr;
  }
  // Returns the amount of the first queued diamond window. The other results are -1 for a request
  // whose context is not a DiamondAnimModel, -2 when that window is already showing and its amount
  // can't be read from the queue, and 0 when there is none.
  static int DiamondsRequested() {
    for (const auto& request : GameUIUtils::WindowsQueue()) {
      if (request.windowID != WindowID::WindowID_DiamondAnimaView) continue;
      auto model = std::dynamic_pointer_cast<DiamondAnimModel>(request.contextData);
      return model ? model->DiamondNumber : -1;
    }
    return GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView) ? -2 : 0;
  }
  bool Sent(const std::string& event) const { return behaviour.Count(event) > 0; }
  testing_support::BehaviorRecords behaviour;

  std::vector<std::string> opened;
  int closedNotes = 0;
  int diamondsRequestedAtClose = 0;
};

TEST_F(RateUsViewTest, OpeningIsLogged) {
  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"show_rewardrate", "action", "show"}));
  EXPECT_TRUE(Sent("show_rate_us"));
}

TEST_F(RateUsViewTest, OkOpensTheStorePageAndPaysTenDiamondsAfterTheWindow) {
  Host().RunFor(3.0);  // the opening has ended
  TapObject(InWindow(WindowID::WindowID_RateUsView, "OkButton"));
  EXPECT_THAT(testing_support::StatisticsEvents(), testing::Contains(LoggedEvent{"show_rewardrate", "action", "click"}));
  EXPECT_THAT(platform::NativeBridge::Journal(), testing::Contains(platform::NativeCall{"goToGooglePlayStore", {}}));
  // Comparing the whole list also fails if the page is opened twice.
  EXPECT_EQ(opened, std::vector<std::string>{"https://skyportmerge.example/store"});
  Host().RunFor(1.0);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RateUsView));
  EXPECT_EQ(closedNotes, 1);
  EXPECT_EQ(diamondsRequestedAtClose, RateUsView::REWARD_DIAMONDS);
  EXPECT_TRUE(Sent("get_reward_rate_us"));
  // Last() is not looked up by name, so this relies on the reward being the newest record at this
  // point.
  EXPECT_EQ(behaviour.Last().reward_gems_count, RateUsView::REWARD_DIAMONDS);
}

TEST_F(RateUsViewTest, CloseEarnsNothingButStillLetsTheMainWindowGoOn) {
  Host().RunFor(3.0);
  TapObject(InWindow(WindowID::WindowID_RateUsView, "CloseButton"));
  Host().RunFor(1.0);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RateUsView));
  EXPECT_EQ(closedNotes, 1);
  EXPECT_EQ(diamondsRequestedAtClose, 0);
  EXPECT_FALSE(Sent("get_reward_rate_us"));
  // The constructor resets the bridge, so an empty journal means that closing made no native call.
  EXPECT_TRUE(platform::NativeBridge::Journal().empty());
}

TEST_F(RateUsViewTest, TheStarsPopOneAfterAnotherAfterTheFades) {
  ASSERT_NE(View(), nullptr);
  const auto stars = View()->StarTweens();
  ASSERT_EQ(stars.size(), 5u);
  // This local is a start time and hides the fixture's list of opened addresses.
  const double opened = engine::Time::ScaledTime();
  // -1 marks a star not yet seen to start; one that never starts keeps it and fails the checks
  // below.
  std::vector<double> started(stars.size(), -1.0);
  while (engine::Time::ScaledTime() - opened < 3.0) {
    Host().Step();
    for (std::size_t k = 0; k < stars.size(); ++k) {
      // The first frame in which a tween is enabled is kept. A tween that is already gone counts
      // as started too, so one that ended between two looks is not missed.
      if (started[k] < 0.0 && (stars[k].Get() == nullptr || stars[k].Get()->Enabled())) {
        started[k] = engine::Time::ScaledTime() - opened;
      }
    }
  }
  // The window's 0.15 s fade, then the 0.2 s text and diamond fades; each star
  // then waits 0.15 s and pops for 0.13 s before the next one starts.
  const double frame = 1.0 / 30.0;
  // 0.15 + 0.2 gives 0.35 s for the first star, and 0.15 + 0.13 gives 0.28 s between stars, so the
  // fifth is due near 1.47 s, well inside the 3 s loop. Starts are seen only once a frame, hence
  // the tolerance of two frames.
  EXPECT_NEAR(started[0], 0.35, 2 * frame);
  for (std::size_t k = 1; k < stars.size(); ++k) EXPECT_NEAR(started[k] - started[k - 1], 0.28, 2 * frame) << k;
}

}  // namespace
