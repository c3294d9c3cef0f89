#pragma once

// The keys of the kinds of reward the reward-obtained window knows (each
// kind's row is in ObtainKindTable), compared exactly and case-sensitively.
// The badge kind is spelled "ontain_badge": saved records and every opener
// use that spelling, so "obtain_badge" is no kind at all.
struct ObtainConst {
  static constexpr const char* OBTAIN_EQUIP = "obtain_equip";
  static constexpr const char* OBTAIN_BADGE = "ontain_badge";
  static constexpr const char* OBTAIN_CLOCK = "obtain_clock";
  static constexpr const char* OBTAIN_DIAMOND = "obtain_diamond";
  static constexpr const char* OBTAIN_MONEY = "obtain_money";
  static constexpr const char* OBTAIN_SPIN = "obtain_spin";
  static constexpr const char* OBTAIN_STAR = "obtain_star";
  static constexpr const char* OBTAIN_PLANE = "obtain_plane";
  static constexpr const char* OBTAIN_CARD = "obtain_card";
  static constexpr const char* OBTAIN_MEDAL = "obtain_medals";
};
