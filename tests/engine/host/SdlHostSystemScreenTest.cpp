#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/host/SdlHost.h"
#include "engine/host/SystemScreens.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EventRecorder.h"

namespace {

// Asks for a screen at its third frame, as a platform stand-in would.
class AsksForAScreen : public engine::Component {
 public:
  std::function<void()> ask;

 protected:
  void Update() override {
    if (++frames == 3 && ask) ask();
  }

 private:
  int frames = 0;
};

// The window host with SDL's offscreen driver: a screen is stepped while the
// game stands still, realtime goes on, and a quit while it is up takes the
// orderly path.
TEST(SdlHostSystemScreen, AScreenIsSteppedOverTheFrozenGameAndAQuitUnderItIsOrderly) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A GL renderer hides and shows the window again as it takes it over,
  // which the game meets as a pause and a resume of its own; the software
  // renderer keeps the window as it is.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  engine::SdlHost host;
  const bool opened = host.Open();
  unsetenv("SDL_RENDER_DRIVER");
  if (!opened) GTEST_SKIP() << "no offscreen video driver";
  host.runtime().Scenes().Register("Empty", [] {});
  ASSERT_TRUE(host.Boot("Empty"));

  std::vector<std::string> journal;
  std::vector<double> steps;
  double scaledAtOpen = -1.0;
  double realtimeAtOpen = -1.0;
  auto* game = engine::GameObject::Create("Game");
  game->AddComponent<testing_support::EventRecorder>(&journal, "game");
  game->AddComponent<AsksForAScreen>()->ask = [&] {
    engine::SystemScreen screen;
    screen.title = "An ad";
    screen.buttons = {{"cta", "Install now", false, true}, {"close", "Close", true, false}};
    screen.onStep = [&](engine::SystemScreen& shown, double seconds) {
      if (steps.empty()) {
        scaledAtOpen = engine::Time::ScaledTime();
        realtimeAtOpen = engine::Time::Realtime();
      }
      steps.push_back(seconds);
      // The player closes the window a little after the opening.
      if (seconds > 0.3 && steps.size() > 2) std::raise(SIGTERM);
      shown.lines = {"Seconds: " + std::to_string(static_cast<int>(seconds))};
      return true;
    };
    screen.onClosed = [&](const std::string& choice) { journal.push_back("closed " + choice); };
    engine::SystemScreens::Show(std::move(screen));
  };

  EXPECT_EQ(host.Run(), 0);
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.front(), 0.0);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_GT(engine::Time::Realtime() - realtimeAtOpen, 0.3) << "realtime went on under the screen";
  EXPECT_DOUBLE_EQ(engine::Time::ScaledTime(), scaledAtOpen) << "no game frame ran under it";
  std::vector<std::string> pauses;
  for (const auto& call : journal) {
    if (call.find("Pause") != std::string::npos || call == "game.Quit" || call.starts_with("closed")) {
      pauses.push_back(call);
    }
  }
  // The launch's resume, the screen's pause, then the quit without a second
  // pause.
  EXPECT_THAT(pauses, testing::ElementsAre("game.Pause(false)", "game.Pause(true)", "game.Quit"));
}

}  // namespace
