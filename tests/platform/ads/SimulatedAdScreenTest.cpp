/*
 * Plays simulated ads in a headless host and checks what the game and the ad's caller see, in
 * order. The recorder component, the ad's event callbacks and the host's system screen handler all
 * append to one journal, which Calls reduces to the pauses, ad events and screen openings. A test
 * loads an ad, clears the journal, shows the ad and steps the host before comparing. The last test
 * builds a screen directly and steps it by hand, without going through the networks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SystemScreens.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "support/EventRecorder.h"

namespace {

using platform::SimulatedAdKind;
using platform::SimulatedAdNetworks;
using platform::SimulatedShowOutcome;
using testing::ElementsAre;

// A network whose loads fill after 1 s and whose creative runs 12 s,
// skippable after 4 s.
class SimulatedAdScreenTest : public testing::Test {
 protected:
  // The network settings are static, so leftovers are reset first. The recorder writes into the
  // journal under the prefix "game", which gives lines such as game.Pause(true).
  SimulatedAdScreenTest() {
    SimulatedAdNetworks::Reset();
    SimulatedAdNetworks::UseSettings(platform::SimulatedAdSettings::Parse(
        R"({"networks": {"admob": {"fill_rate": 1, "load_seconds": 1, "creative_seconds": 12,
                                    "skippable_after_seconds": 4}}})"));
    host.runtime().Scenes().Register("Empty", [] {});
    host.Boot("Empty");
    engine::GameObject::Create("Game")->AddComponent<testing_support::EventRecorder>(&journal, "game");
    host.Step(3);
  }
  ~SimulatedAdScreenTest() override { SimulatedAdNetworks::Reset(); }

  // Needed before each show, since showing an ad uses it up. The 1.1 s run goes just past the 1 s
  // load time.
  void LoadAd() {
    SimulatedAdNetworks::RequestLoad("admob", SimulatedAdKind::Video, "u1", [](bool, const std::string&) {});
    host.RunFor(1.1);
    ASSERT_TRUE(SimulatedAdNetworks::IsLoaded("admob", SimulatedAdKind::Video, "u1"));
  }
  // Completion and closing are noted separately, and the closing line tells from its flag whether
  // the ad had run to its end; this lets the journal tell an early close from a lost one.
  platform::SimulatedShowEvents Events() {
    platform::SimulatedShowEvents events;
    events.opened = [this] { Note("sdk opened"); };
    events.completed = [this] { Note("sdk completed"); };
    events.clicked = [this] { Note("sdk clicked"); };
    events.closed = [this](bool completed) { Note(completed ? "sdk closed after the end" : "sdk closed early"); };
    events.failed = [this](const std::string& error) { Note("sdk failed " + error); };
    return events;
  }
  void Note(const std::string& line) {
    std::lock_guard lock(journalLock);
    journal.push_back(line);
  }
  // The journal is filtered because the recorder's other lines would break the exact comparisons.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const auto& call : journal) {
      if (call == "game.Pause(true)" || call == "game.Pause(false)" || call.starts_with("sdk") ||
          call.starts_with("screen")) {
        calls.push_back(call);
      }
    }
    return calls;
  }

  // The clock, journal and screen lines are declared ahead of the host because its options use
  // them: members are built in this order and destroyed in reverse.
  std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(1'000'000);
  std::mutex journalLock;
  std::vector<std::string> journal;
  std::vector<std::string> screenLines;
  engine::HeadlessHost host{{.frameDelta = 0.05f,
                             .onSystemScreen =
                                 [this](const engine::SystemScreen& screen) {
                                   // Keeps the lines as they stand when the screen is put up, so a
                                   // test sees the countdown at its start.
                                   screenLines = screen.lines;
                                   journal.push_back("screen up");
                                 },
                             .clock = clock}};
};

TEST_F(SimulatedAdScreenTest, AnAdPausesTheGameForItsSpanWhileRealtimeAndTheDeviceClockGoOn) {
  LoadAd();
  journal.clear();
  const double scaled = engine::Time::ScaledTime();
  const double unscaled = engine::Time::UnscaledTime();
  const double realtime = engine::Time::Realtime();
  const std::int64_t device = clock->UtcMillis();
  SimulatedAdNetworks::Show("admob", SimulatedAdKind::Video, "u1", Events());
  // A single step plays the whole ad: pause, screen, events and resume all fall within this frame.
  host.Step();
  EXPECT_THAT(Calls(), ElementsAre("game.Pause(true)", "sdk opened", "screen up", "sdk completed",
                                   "sdk closed after the end", "game.Pause(false)"));
  EXPECT_THAT(screenLines, ElementsAre("Rewarded video", "Reward in 12 s", "Skip in 4 s"));
  // One frame of game time; the ad's 12 s only in realtime and on the clock.
  EXPECT_NEAR(engine::Time::ScaledTime() - scaled, 0.05, 1e-6);
  EXPECT_NEAR(engine::Time::UnscaledTime() - unscaled, 0.05, 1e-6);
  // The 12 s creative plus one 0.05 s frame gives 12.05 s, and 12050 ms on the device clock below.
  EXPECT_NEAR(engine::Time::Realtime() - realtime, 12.05, 1e-6);
  EXPECT_EQ(clock->UtcMillis() - device, 12050);
  EXPECT_FALSE(SimulatedAdNetworks::IsLoaded("admob", SimulatedAdKind::Video, "u1")) << "a shown ad is gone";
}

TEST_F(SimulatedAdScreenTest, TheScriptDecidesHowTheAdEnds) {
  struct Case {
    const char* name;
    SimulatedShowOutcome outcome;
    std::vector<std::string> calls;
  };
  // A click leaves the ad running to its end. A lost close sends no closing event, yet the game
  // must still resume. A failed show neither pauses the game nor puts up a screen.
  const std::vector<Case> cases = {
      {"closed early", {SimulatedShowOutcome::Kind::ClosedEarly, 5.0},
       {"game.Pause(true)", "sdk opened", "screen up", "sdk closed early", "game.Pause(false)"}},
      {"clicked", {SimulatedShowOutcome::Kind::Clicked, 2.0},
       {"game.Pause(true)", "sdk opened", "screen up", "sdk clicked", "sdk completed", "sdk closed after the end",
        "game.Pause(false)"}},
      {"lost close", {SimulatedShowOutcome::Kind::LostClose},
       {"game.Pause(true)", "sdk opened", "screen up", "sdk completed", "game.Pause(false)"}},
      {"show fails", {SimulatedShowOutcome::Kind::ShowFails, 0, "oops"}, {"sdk failed oops"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case loads its own ad, then clears the journal so that the previous case's lines do
    // not count.
    LoadAd();
    journal.clear();
    SimulatedAdNetworks::ScriptShow("admob", "u1", c.outcome);
    SimulatedAdNetworks::Show("admob", SimulatedAdKind::Video, "u1", Events());
    host.Step(2);
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(SimulatedAdScreenTest, TheCloseButtonWaitsForTheSkipTimeAndTheScreenShowsItsCreative) {
  engine::SystemScreen screen = platform::SimulatedAdScreen::Build(
      "admob", SimulatedAdKind::Video, "u1", SimulatedAdNetworks::Settings().For("admob", "u1"), {}, Events());
  ASSERT_EQ(screen.buttons.size(), 2u);
  EXPECT_FALSE(screen.buttons[1].enabled) << "no close before the skip time";
  EXPECT_FALSE(screen.buttons[0].closes) << "the call to action leaves the ad up";
  // At 4.5 s the 4 s skip time has passed, so the close button becomes enabled, and the 7.5 s left
  // of the 12 s creative are shown as 8.
  EXPECT_TRUE(screen.onStep(screen, 4.5));
  EXPECT_TRUE(screen.buttons[1].enabled);
  EXPECT_THAT(screen.lines, ElementsAre("Rewarded video", "Reward in 8 s", "Closing now gives no reward"));
  screen.onStep(screen, 12.0);
  EXPECT_THAT(screen.lines, ElementsAre("Rewarded video", "Reward earned. You may close the ad."));
  // The screen names its picture without an extension; the file in the source assets is an SVG.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) /
                                      (screen.picture.substr(0) + ".svg")));

  // The pointer refers to a local screen, so it has to be cleared again before the test returns.
  engine::SystemScreens::SetShowing(&screen);
  engine::OffscreenRenderer renderer;
  // Where no offscreen renderer can be had, the screenshot is left out and the rest of the test
  // still counts.
  if (renderer.IsReady()) {
    const std::string file = (std::filesystem::temp_directory_path() / "skyport-ad-screen.png").string();
    EXPECT_TRUE(renderer.SaveScreenshot(host.runtime(), file));
  }
  engine::SystemScreens::SetShowing(nullptr);
}

}  // namespace
