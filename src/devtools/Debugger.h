#pragma once

#include <string>

// Log hooks of the game's areas for the in-game console. The interstitial
// area's hook prints nothing: its messages are for a console that listens.
class Debugger {
 public:
  static void LogInterError(const std::string& text);
};
