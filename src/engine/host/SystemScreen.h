#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One button of a system screen: the id its press reports and its label.
struct SystemScreenButton {
  std::string id;
  std::string label;
  // A button that leaves the screen up: its press goes to the screen's
  // onPress (an ad's call to action). Others close the screen.
  bool closes = true;
  // A disabled button shows greyed and takes no press (an ad's close before
  // the ad may be skipped).
  bool enabled = true;
};

// A press of a button that leaves the screen up, in a headless script.
struct ScriptedPress {
  double seconds = 0.0;
  std::string button;
};

// A screen of the platform over the game (a login sheet, a share sheet, a
// full-screen ad, a purchase sheet), as a platform stand-in describes it: a
// title, an optional picture, lines of text and a column of buttons.
// Pressing a closing button closes the screen with that button's id.
// Without a window the screen runs by its script: it stays up
// `scriptedSeconds` of realtime, has its `scriptedPresses` pressed on the
// way and closes with `scriptedChoice`.
struct SystemScreen {
  std::string title;
  std::vector<std::string> lines;
  std::vector<SystemScreenButton> buttons;
  std::string scriptedChoice;
  double scriptedSeconds = 0.0;
  std::vector<ScriptedPress> scriptedPresses;
  // Headless: further moments (seconds after the opening) at which the
  // screen is stepped, for what it times itself.
  std::vector<double> scriptedSteps;
  // The button the back key presses in the window (none: the back key does
  // nothing).
  std::string dismiss;
  // A picture of the assets drawn above the lines, by texture path
  // ("Atlas/Texture/Common/..."); empty for none.
  std::string picture;
  // Runs on the main thread while the screen is up: once as it opens (0 s),
  // then every frame in the window, at the scripted moments headless, and
  // last just before it closes; `seconds` since it opened, in realtime. It
  // may change the lines and the buttons' labels and enabled states, and
  // says so by returning true.
  std::function<bool(SystemScreen& screen, double seconds)> onStep;
  // A press of a button that leaves the screen up (main thread).
  std::function<void(const std::string& button)> onPress;
  // Runs on the main thread once the screen has closed, before the game
  // resumes (so whatever it posts arrives in the first frame after).
  std::function<void(const std::string& choice)> onClosed;
};

}  // namespace engine
