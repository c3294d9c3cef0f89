/*
 * Opens the ad loading window over the running game and steps frames to check when it starts a
 * video, when it gives up and what the offer behind it hears. The window waits half a second, then
 * polls for a video for five seconds of game time; a video found closes the window and plays for
 * the offer, while running out of time shows a toast and closes it. The fixture records toasts,
 * answers and starts, which the tests compare after advancing the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "ads/AdLoadingModel.h"
#include "ads/AdLoadingView.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"
#include "ui/ToastView.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

constexpr WindowID kWindow = WindowID::WindowID_AdLoadingView;

// The game on screen, rewarded videos over a scripted network; a spin offer
// opens the loading window as an offer does when no video is ready.
class AdLoadingViewTest : public MainScreenFixture {
 protected:
  // The game must be running before the scripted videos are put in place, which is why they sit in
  // an optional. The handler notes the text of a requested toast; data of another type is ignored.
  void SetUp() override {
    StartGame();
    videos.emplace();
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [this](const GameUIUtils::ContextData& data) {
      if (auto toast = std::dynamic_pointer_cast<ToastModel>(data)) toasts.push_back(toast->ToastStr);
    });
  }
  // The toast handler captures this fixture and the time scale is global, so both are reset before
  // the next test.
  void TearDown() override {
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  // An answer is kept as the number of its AdResult and the place, such as "1 spin". The start
  // callback is counted apart from the answers.
  void OpenForSpin() {
    auto model = std::make_shared<AdLoadingModel>(
        [this](AdResult result, OrvoVideoAdType, const std::string& place, const std::string&) {
          answers.push_back(std::to_string(static_cast<int>(result)) + " " + place);
        },
        AdPlaceName::spin, [this](const std::string&, const std::string&) { ++starts; });
    GameUIUtils::OnShowWindow(kWindow, model);
  }
  static AdLoadingView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<AdLoadingView>(kWindow);
  }
  // A missing window or label and a hidden label give texts of their own, so a failed comparison
  // tells which of them happened.
  static std::string Label() {
    AdLoadingView* view = View();
    engine::GameObject* object = view != nullptr ? view->GetObject(AdLoadingView::LOADING_LABEL) : nullptr;
    if (object == nullptr) return "<none>";
    if (!object->ActiveInHierarchy()) return "<hidden>";
    return object->GetComponent<engine::Label>()->Text();
  }
  // Real seconds since the window opened, with the frames that ran.
  void RunUntil(double realSeconds) {
    while (engine::Time::UnscaledTime() - openedAt < realSeconds - 1e-6) host.Step();
  }

  std::optional<testing_support::ScriptedVideoAds> videos;
  std::vector<std::string> answers;
  std::vector<std::string> toasts;
  int starts = 0;
  // Set this right after opening the window: RunUntil measures from it, and left at 0 it would
  // measure from the start of the clock.
  double openedAt = 0.0;
};

TEST_F(AdLoadingViewTest, TheDotsRunOnRealTimeWhileThePollingRunsOnGameTime) {
  engine::Time::SetTimeScale(0.5f);
  OpenForSpin();
  openedAt = engine::Time::UnscaledTime();
  host.Step();
  EXPECT_EQ(Label(), "Loading") << "the record's text is overwritten in the frame it is set";

  std::vector<std::string> seen;
  // A dot is added each 0.3 real seconds and the fourth step starts over. The samples lie 0.05 s
  // after the steps at 0.3, 0.6, 0.9, 1.2 and 1.5, clear of the frame in which the text changes.
  for (double at : {0.35, 0.65, 0.95, 1.25, 1.55}) {
    RunUntil(at);
    seen.push_back(Label());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading."}));

  // Half a second, then five seconds of game time at half speed: eleven real seconds.
  RunUntil(10.8);
  // At half speed 10.8 real seconds are 5.4 of game time, just short of the 5.5 at which the
  // window gives up; 11.2 are 5.6, just past it.
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_TRUE(toasts.empty());
  RunUntil(11.2);
  EXPECT_EQ(toasts, std::vector<std::string>{"No Video, Please Try Later"});
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow)) << "it closes in the frame of the toast";
  host.RunFor(2.0);
  EXPECT_TRUE(answers.empty()) << "the offer is never called back";
  EXPECT_EQ(videos->Plays(), 0);
}

TEST_F(AdLoadingViewTest, AVideoReadyAtTheFirstPollStartsHalfASecondAfterTheOpen) {
  videos->Fill();
  OpenForSpin();
  openedAt = engine::Time::UnscaledTime();
  RunUntil(0.45);
  EXPECT_EQ(videos->Plays(), 0);
  RunUntil(0.55);
  EXPECT_EQ(videos->Plays(), 1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  // The answer arrives some frames after the video starts, so it is checked after a few more
  // steps.
  host.Step(3);
  EXPECT_EQ(answers, std::vector<std::string>{"1 spin"}) << "the offer's own callback and place";
}

TEST_F(AdLoadingViewTest, AVideoThatFillsWhileItWaitsIsShown) {
  OpenForSpin();
  host.RunFor(2.0);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kWindow));
  videos->Fill();
  // Two frames have to be enough, so a slower polling interval would fail here.
  host.Step(2);
  EXPECT_EQ(videos->Plays(), 1);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_TRUE(toasts.empty());
}

TEST_F(AdLoadingViewTest, NoToastOverAToastAlreadyUp) {
  OpenForSpin();
  // 5.2 s is still inside the 5.5 s wait, so the other toast is up before the window gives up. The
  // handler records that toast too, hence the clear; the next 0.5 s then crosses the limit.
  host.RunFor(5.2);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>("Something else"));
  toasts.clear();
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_TRUE(toasts.empty());
}

TEST_F(AdLoadingViewTest, WithoutARecordItWaitsForAnyVideo) {
  GameUIUtils::OnShowWindow(kWindow);
  host.Step();
  ASSERT_NE(View(), nullptr);
  // Opened without data, the window makes a model of its own with the place "loading" and polls as
  // usual.
  ASSERT_NE(View()->LoadingModel(), nullptr);
  EXPECT_EQ(View()->LoadingModel()->adPlace, AdPlaceName::loading);
  videos->Fill();
  host.RunFor(0.6);
  EXPECT_EQ(videos->Plays(), 1);
}

// Data of the wrong type is not replaced by a default model as missing data is: the window logs an
// error and closes within two frames.
TEST_F(AdLoadingViewTest, ARecordOfAnotherKindClosesTheWindowWithAnError) {
  GameUIUtils::OnShowWindow(kWindow, std::make_shared<ToastModel>("not an ad"));
  host.Step(2);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ad loading window"));
}

}  // namespace
