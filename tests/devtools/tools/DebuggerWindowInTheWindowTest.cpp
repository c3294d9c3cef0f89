// The log console in the desktop window: the mouse reaches it the way a
// player's clicks do (SDL's events through the window host), not the
// headless host's touches.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "devtools/tools/DebuggerWindow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/host/SdlHost.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Seen {
  bool openedAfterTheClick = false;
  bool iconTakesTheClick = false;
  bool listTakesTouches = false;
  bool closedAgain = false;
};

void Click(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

// Clicks the console's frame-rate box, looks, then clicks its Close button,
// at window pixels of the 540x960 window.
class Player : public engine::Component {
 public:
  Seen* seen = nullptr;
  DebuggerWindow* console = nullptr;

 protected:
  void Update() override {
    ++frame;
    engine::gui::ImmediateGui* gui = engine::gui::ImmediateGui::Current();
    if (frame == 20) {
      seen->iconTakesTheClick = gui != nullptr && gui->CapturesPointer({60.0f, 1920.0f - 60.0f});
      Click(30, 32);
    }
    if (frame == 40) {
      seen->openedAfterTheClick = console->ShowingFullWindow();
      // The middle of the list, in target pixels.
      seen->listTakesTouches = gui != nullptr && gui->CapturesPointer({400.0f, 1920.0f - 600.0f});
      Click(414, 27);
    }
    if (frame == 60) seen->closedAgain = !console->ShowingFullWindow();
  }

 private:
  int frame = 0;
};

TEST(DebuggerWindowInTheWindow, AClickOnTheFrameRateBoxOpensTheListOverTheGameAndCloseShutsIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Seen seen;
  engine::SdlHost host({.seconds = 1.5});
  if (!host.Open()) GTEST_SKIP() << "no offscreen video driver";
  host.runtime().Scenes().Register("Console", [&seen] {
    auto* console = engine::GameObject::Create("DebuggerWindow")->AddComponent<DebuggerWindow>();
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->seen = &seen;
    player->console = console;
  });
  ASSERT_TRUE(host.Boot("Console"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(seen.iconTakesTheClick) << "the frame-rate box keeps its clicks off the game";
  EXPECT_TRUE(seen.openedAfterTheClick) << "the click opens the list and its filters";
  EXPECT_TRUE(seen.listTakesTouches) << "touches on the open list do not reach the game";
  EXPECT_TRUE(seen.closedAgain);
}

}  // namespace
