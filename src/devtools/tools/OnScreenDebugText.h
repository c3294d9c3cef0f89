#pragma once

#include <deque>
#include <string>

#include "engine/gui/GuiComponent.h"

// The UI toolkit's on-screen debug text: recent lines in a strip along the
// top of the screen. It exists, and takes lines, only while the debug text
// switch reads on; otherwise lines are dropped. Switched on, the strip shows
// at once, empty until its first line, so the switch is seen to work.
class OnScreenDebugText : public engine::gui::GuiComponent {
 public:
  static constexpr std::size_t kMaxLines = 12;
  static constexpr const char* kObjectName = "OnScreenDebugText";

  // Adds a line when the switch is on (creating the strip first).
  static void Log(const std::string& line);
  // Creates the strip when the switch is on and there is none yet.
  static void ShowWhenOn();
  // Whether the strip is on screen.
  static bool Shown();
  // The strip's lines, oldest first; empty when there is none.
  static std::deque<std::string> Lines();

  void OnGUI() override;

 private:
  std::deque<std::string> lines;
};
