#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One button of a system screen: the id its answer carries and its label.
struct SystemScreenButton {
  std::string id;
  std::string label;
};

// A screen of the platform over the game (a purchase sheet, an account
// panel): a title, lines of text and buttons. `kind` names the screen for a
// headless run's script; `dismiss` is the button that the back key (and an
// unscripted headless run) presses.
struct SystemScreen {
  std::string kind;
  std::string title;
  std::vector<std::string> lines;
  std::vector<SystemScreenButton> buttons;
  std::string dismiss;
  // Runs when the screen closes, with the pressed button's id, before the
  // game resumes.
  std::function<void(const std::string& buttonId)> onClosed;
};

// Screens that platform stand-ins ask the host to show over the game. A
// screen asked for during a frame shows at the end of it: the host pauses
// the game (OnApplicationPause(true)), runs no game frame while the screen is
// up and leaves the last frame drawn under it; when it closes the game
// resumes (OnApplicationPause(false)). The window host draws the screen and
// gives it the pointer; the headless host answers it by its script and moves
// realtime and the device clock on by the scripted span. Main thread only.
class SystemScreens {
 public:
  struct ScriptedAnswer {
    std::string button;
    double seconds = 2.0;
  };

  static void Show(SystemScreen screen);
  static bool HasWaiting();
  // The host takes the next screen to show.
  static std::optional<SystemScreen> TakeNext();

  // Headless runs: the answers for screens of a kind, used in order. A
  // screen without one is dismissed after no time, with a warning.
  static void Script(const std::string& kind, ScriptedAnswer answer);
  static std::optional<ScriptedAnswer> NextScripted(const std::string& kind);

  // The hot key of the platform's account screen (F4 in the window); a
  // stand-in that has one sets the action.
  static void SetAccountKeyAction(std::function<void()> action);
  static void PressAccountKey();

  // Drops waiting screens, scripts and the key action (tests, tear-down).
  static void Clear();
};

}  // namespace engine
