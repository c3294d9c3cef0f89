#pragma once

namespace engine {
class Label;
}

// Label colours that follow the board on screen (main scene or an event).
class FunctionColorUtil {
 public:
  // The outline colour of the main screen's shop, quick-buy and speed-up
  // buttons.
  static void SetMainBtnEffectColor(engine::Label& label);
  // The text colour of the settings and profile windows' info lines.
  static void SetSettingInfoColor(engine::Label& label);
};
