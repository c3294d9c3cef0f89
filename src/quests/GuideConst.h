#pragma once

// The tutorial groups that the game's trigger points start, by the id of
// their first step.
struct GuideConst {
  static constexpr int INVAILD = -1;
  static constexpr int ENTER_GAME = 1;
  static constexpr int SPEED_UP = 15;
  static constexpr int FREE_BONUS = 20;
  static constexpr int RANK = 23;
  static constexpr int TASK = 25;
  static constexpr int SPIN = 26;
  static constexpr int EQUIP = 27;
  static constexpr int TIME_WRAP = 36;
  static constexpr int BOOSTER = 37;
  static constexpr int SPACE_EVENT = 38;
  static constexpr int WAR_EVENT = 41;
  static constexpr int SUPPLIES = 47;
  static constexpr int QUEST = 54;

  // The groups that the main screen starts on its own (a level or plane
  // level reached, a feature tip closed, the buy button) and whose steps
  // point at the main window's buttons and board. The groups that a window
  // starts for itself (spin, booster, time warp, quests) and those of a
  // scene's entry are not among them.
  static constexpr bool PlaysOnMainScreen(int group) {
    return group == SPEED_UP || group == END_START_INTRO || group == FREE_BONUS || group == EQUIP ||
           group == SUPPLIES || group == RANK || group == QUEST || group == SHOP_INTRO;
  }

 private:
  static constexpr int END_START_INTRO = 9;
  static constexpr int SHOP_INTRO = 44;
};

// The version of the tutorial data; a store that saved another one plays
// without the tutorial.
struct GuideDefine {
  static constexpr const char* GUDIE_VERSION = "v1.1.0";
};
