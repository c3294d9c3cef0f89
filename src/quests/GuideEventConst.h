/*
 * Holds the action texts of the tutorial funnel and a map from step id to one of them. The
 * constants only name the texts; a step is tied to an action by its entry in the map, which
 * callers can read but not change. A new action therefore needs both a constant and a map entry.
 */
#pragma once

#include <map>
#include <string>

// The tutorial funnel: the action each step logs when its entrance starts
// (event "newest_lose_funnel", key "action"). Steps missing from the map log
// nothing.
class GuideEventConst {
 public:
  // The number of a story action counts stories along the funnel and is not a step id. It stands
  // in front in the text and at the end in the constant's name, and the numbers skip 10.
  static constexpr const char* SHOW_STORY_1 = "1_show_story";
  static constexpr const char* CLICK_ADDPLANE_1 = "click_addplane_1";
  static constexpr const char* CLICK_ADDPLANE_2 = "click_addplane_2";
  static constexpr const char* SHOW_STORY_2 = "2_show_story";
  static constexpr const char* SLIP_MERGE_PLANE_1 = "slip_mergeplane_1";
  static constexpr const char* SHOW_STORY_3 = "3_show_story";
  // The texts do not follow one pattern: here the number has no underscore before it, while the
  // merge actions have one. Use the constant rather than building the text from a number.
  static constexpr const char* SLIP_RUN_PLANE_2 = "slip_runplane2";
  static constexpr const char* SHOW_STORY_4 = "4_show_story";
  static constexpr const char* OPEN_BOX = "open_box";
  static constexpr const char* SHOW_STORY_5 = "5_show_story";
  static constexpr const char* CLICK_RECALL = "click_recall";
  static constexpr const char* SLIP_MERGE_PLANE_2 = "slip_mergeplane_2";
  static constexpr const char* SLIP_RUN_PLANE_3 = "slip_runplane3";
  static constexpr const char* SHOW_STORY_6 = "6_show_story";
  static constexpr const char* CLICK_OPEN_SPEEDUP = "click_open_speedup";
  static constexpr const char* CLICK_SHOW_SPEEDUP = "click_show_speedup";
  static constexpr const char* SHOW_STORY_7 = "7_show_story";
  static constexpr const char* SHOW_STORY_8 = "8_show_story";
  static constexpr const char* CLICK_OPEN_FREEBONUS = "click_open_freebonus";
  static constexpr const char* CLICK_SHOW_FREEBONUS = "click_show_freebonus";
  // The text is the value that gets logged, spelling included. A changed letter would count as a
  // different action beside the data already collected.
  static constexpr const char* CLICK_ENTER_LEADERBOARD = "clcik_enter_leaderboard";
  static constexpr const char* SHOW_STORY_9 = "9_show_story";
  static constexpr const char* SHOW_STORY_11 = "11_show_story";
  static constexpr const char* SHOW_STORY_12 = "12_show_story";
  static constexpr const char* SHOW_STORY_13 = "13_show_story";
  static constexpr const char* CLICK_OPEN_MEDAL = "click_open_medal";
  static constexpr const char* CLICK_EXCHANGE_MEDAL = "click_exchange_medal";
  static constexpr const char* OPEN_SHOP = "open_shop";
  static constexpr const char* CLICK_OTHERS = "click_others";
  static constexpr const char* CLICK_BUY_EQUIPMENT = "click_buy_equipment";
  static constexpr const char* SHOW_STORY_14 = "14_show_story";
  static constexpr const char* SHOW_STORY_15 = "15_show_story";
  static constexpr const char* SHOW_STORY_16 = "16_show_story";
  static constexpr const char* SHOW_SPACE_STORY = "show_space_story";
  static constexpr const char* BUY_SPACE_PLANE = "buy_space_plane";
  static constexpr const char* SLIP_RUNSPACEPLANE = "slip_runspaceplane";
  static constexpr const char* SHOW_WAR_STORY = "show_war_story";
  static constexpr const char* BUY_WAR_PLANE = "buy_war_plane";
  static constexpr const char* SLIP_RUNWARPLANE = "slip_runwarplane";
  static constexpr const char* SHOW_STORY_17 = "17_show_story";
  static constexpr const char* OPEN_SHOP_1 = "open_shop_1";
  static constexpr const char* SHOW_STORY_18 = "18_show_story";
  static constexpr const char* OPEN_GAME = "open_game";
  static constexpr const char* UNLOCK_QUESTS = "unlock_quests";
  static constexpr const char* UNLOCK_SPIN = "unlock_spin";

  // Takes no arguments: the pairing of steps and actions is fixed in code and does not come from
  // the tutorial tables.
  GuideEventConst();

  // Step id to action text.
  const std::map<int, std::string>& GuideEventDic() const { return guideEventDic; }

 private:
  // One action per step id, though several ids may share a text. The accessor returns a const map,
  // so look ids up with find; operator[] does not compile on it.
  std::map<int, std::string> guideEventDic;
};
