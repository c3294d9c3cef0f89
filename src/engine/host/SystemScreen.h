#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One button of a system screen: the id its close reports and its label.
struct SystemScreenButton {
  std::string id;
  std::string label;
};

// A screen of the platform over the game (a login sheet, a share sheet, a
// full-screen ad, a purchase sheet), as a platform stand-in describes it: a
// title, lines of text and a column of buttons. Pressing a button closes
// the screen with that button's id. Without a window the screen runs by its
// script: it stays up `scriptedSeconds` of realtime and closes with
// `scriptedChoice`.
struct SystemScreen {
  std::string title;
  std::vector<std::string> lines;
  std::vector<SystemScreenButton> buttons;
  std::string scriptedChoice;
  double scriptedSeconds = 0.0;
  // The button the back key presses in the window (none: the back key does
  // nothing).
  std::string dismiss;
  // Runs on the main thread once the screen has closed, before the game
  // resumes (so whatever it posts arrives in the first frame after).
  std::function<void(const std::string& choice)> onClosed;
};

}  // namespace engine
