#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// When an ad placement of the game may show an interstitial: a repeating
// order of slots ("interstitial" is one with an ad, any other entry one
// without), how many interstitials a day it may show and from which plane
// level of the main scene on, for this player's user group.
struct AdDisplayConfig {
  std::vector<std::string> display_order;
  std::int32_t playLimit = 0;
  std::int32_t startShowLevel = 0;

  // {"display_order": "a,b,c", "playLimit": n, "start_level": "l0,l1,l2,l3"}, each member optional;
  // the order is split at "," as it stands (blanks stay part of an entry), the
  // level is the entry at the player's user group. The first member that does
  // not read (a wrong type, no entry for the group, a player not yet grouped,
  // an entry that is no number) ends the reading: what was read stays, the
  // rest keeps its default.
  static AdDisplayConfig FromJsonData(const engine::Json& json);
};
