/*
 * Follows a system screen through the headless host: a screen is queued with Show, the host's next
 * Step runs the game frame, and the screen then opens and closes within that same Step. The
 * fixture gathers the game's calls, the host's hook and the closing callback in one journal, so a
 * test can check their order across all three. Other checks compare the game clocks with the
 * device clock, and an offscreen picture taken during the screen with one taken before it.
 */
#include "engine/host/SystemScreens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/time/Time.h"
#include "support/EventRecorder.h"

namespace {

using testing::ElementsAre;

class HeadlessSystemScreenTest : public testing::Test {
 protected:
  // Three frames let the recorder's start-up calls pass; clearing the journal afterwards leaves
  // each test with only the calls it causes itself.
  HeadlessSystemScreenTest() {
    engine::GameObject::Create("Game")->AddComponent<testing_support::EventRecorder>(&journal, "game");
    host.Step(3);
    journal.clear();
  }

  // The scripted values stand in for a player: the screen closes with this choice after the given
  // seconds, which pass on the clocks without any real waiting.
  engine::SystemScreen Screen(const std::string& choice, double seconds) {
    engine::SystemScreen screen;
    screen.title = "Log in";
    screen.buttons = {{"1042", "Continue"}, {"cancel", "Cancel"}};
    screen.scriptedChoice = choice;
    screen.scriptedSeconds = seconds;
    screen.onClosed = [this](const std::string& chosen) { journal.push_back("closed " + chosen); };
    return screen;
  }

  // The journal without the fixed steps, which are not the point here.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& call : journal) {
      if (call != "game.FixedUpdate") calls.push_back(call);
    }
    return calls;
  }

  // Declared before the host: its quit still records into the journal.
  std::vector<std::string> journal;
  // Starts at 1,000,000 ms and is shared with the host, so a test can read the device time that
  // the host moves on.
  std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(1'000'000);
  engine::HeadlessHost host{{.frameDelta = 0.05f,
                             .onSystemScreen = [this](const engine::SystemScreen&) {
                               // The hook asks Showing() instead of using its argument, so "shown"
                               // in the journal proves that the screen is already the current one
                               // when the hook runs.
                               const engine::SystemScreen* showing = engine::SystemScreens::Showing();
                               journal.push_back(showing ? "shown" : "nothing on show");
                             },
                             .clock = clock}};
};

TEST_F(HeadlessSystemScreenTest, AScreenAskedForInAFrameShowsAtItsEndOverThePausedGame) {
  // The clocks are read before the Step, because the checks below are about how far each one
  // moves.
  const double scaled = engine::Time::ScaledTime();
  const double unscaled = engine::Time::UnscaledTime();
  const double realtime = engine::Time::Realtime();
  const std::int64_t device = clock->UtcMillis();

  engine::SystemScreens::Show(Screen("1042", 12.0));
  host.Step();

  // The frame finishes its Update and LateUpdate before the pause, and the closing callback runs
  // while the game is still paused.
  EXPECT_THAT(Calls(), ElementsAre("game.Update", "game.LateUpdate", "game.Pause(true)", "shown", "closed 1042",
                                   "game.Pause(false)"));
  EXPECT_NEAR(engine::Time::ScaledTime(), scaled + 0.05, 1e-6) << "the screen's span is in no game clock";
  EXPECT_NEAR(engine::Time::UnscaledTime(), unscaled + 0.05, 1e-6);
  // One frame of 0.05 s and 12 s of screen make 12.05 s, or 12,050 ms on the device clock, while
  // the two game clocks gain only the 0.05.
  EXPECT_NEAR(engine::Time::Realtime(), realtime + 12.05, 1e-6);
  EXPECT_EQ(clock->UtcMillis(), device + 12'050);
  EXPECT_EQ(engine::SystemScreens::Showing(), nullptr);
  EXPECT_FALSE(engine::SystemScreens::HasPending());
}

TEST_F(HeadlessSystemScreenTest, ScreensAskedForTogetherShowOneAfterTheOther) {
  engine::SystemScreens::Show(Screen("1042", 1.0));
  engine::SystemScreens::Show(Screen("cancel", 2.0));
  host.Step();

  // Both screens fit in one Step, yet the game is resumed and paused again between them, so every
  // screen has its own pair of pause calls.
  EXPECT_THAT(Calls(), ElementsAre("game.Update", "game.LateUpdate", "game.Pause(true)", "shown", "closed 1042",
                                   "game.Pause(false)", "game.Pause(true)", "shown", "closed cancel",
                                   "game.Pause(false)"));
}

TEST(HeadlessSystemScreen, AnOffscreenScreenshotTakenWhileAScreenIsUpShowsIt) {
  std::shared_ptr<const engine::Texture> during;
  // Declared before the host because the hook captures it by reference. It is filled only after
  // the host exists, which is early enough, as the hook first runs in the Step below.
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  engine::HeadlessHost host({.onSystemScreen = [&](const engine::SystemScreen&) {
    renderer->Render(host.runtime());
    during = renderer->Capture();
  }});
  renderer = std::make_unique<engine::OffscreenRenderer>(540, 960);
  ASSERT_TRUE(renderer->IsReady());
  renderer->Render(host.runtime());
  const std::shared_ptr<const engine::Texture> before = renderer->Capture();

  engine::SystemScreen screen;
  screen.title = "Share";
  screen.buttons = {{"post", "Post"}, {"cancel", "Cancel"}};
  engine::SystemScreens::Show(std::move(screen));
  host.Step();

  ASSERT_NE(during, nullptr);
  const engine::Color corner = during->PixelAt(2, 2);
  const engine::Color plain = before->PixelAt(2, 2);
  EXPECT_LT(corner.b, plain.b) << "the game is dimmed under the screen";
  // The point (270, 480) is the exact middle of the 540 by 960 picture, whereas the corner at (2,
  // 2) shows only the dimmed game.
  const engine::Color centre = during->PixelAt(270, 480);
  EXPECT_NE(centre.b, before->PixelAt(270, 480).b) << "the screen's panel covers the middle";
}

}  // namespace
