#pragma once

#include <array>
#include <string_view>

// The kinds of reward the reward-obtained window knows, compared exactly and
// case-sensitively. The badge kind is spelled "ontain_badge": saved records
// and every opener use that spelling, so "obtain_badge" is no kind at all.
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

  static constexpr std::array<std::string_view, 10> ALL = {OBTAIN_EQUIP, OBTAIN_BADGE, OBTAIN_CLOCK, OBTAIN_DIAMOND,
                                                           OBTAIN_MONEY, OBTAIN_SPIN,  OBTAIN_STAR,  OBTAIN_PLANE,
                                                           OBTAIN_CARD,  OBTAIN_MEDAL};

  static constexpr bool IsKind(std::string_view key) {
    for (std::string_view kind : ALL) {
      if (kind == key) return true;
    }
    return false;
  }
  // The kinds whose goods their openers grant: the window only shows them.
  static constexpr bool GrantsNothing(std::string_view key) { return key == OBTAIN_EQUIP || key == OBTAIN_SPIN; }
};
