#pragma once

#include <cstdint>
#include <string>

#include "foundation/BigNumber.h"
#include "engine/core/GameObject.h"
#include "social/RankType.h"

// What the global board and the friends' board share: how many row objects
// a list gets and how its wrap list recycles them, the fade of the pinned
// own row, and a row's score.
class RankListRules {
 public:
  // Row height in UI units.
  static constexpr float RANKITEM_HEIGHT = 150.0f;
  // Ranks 1 to 3 show a medal instead of a number.
  static constexpr int UNIQUE_RANK_RANGE = 3;

  struct Plan {
    int rowObjects = 0;
    bool recycle = false;
    // The wrap list's lowest real index (its highest is 0); 0 without
    // recycling.
    int minIndex = 0;
    // The list fits: dragging is off.
    bool disableDragIfFits = false;
  };
  // A list of `length` rows shown through `visibleRows` row objects with the
  // player at `ownRank`: recycling only when the list is longer; the spacer
  // row after the last (real index -length) is left out when the player
  // ranks near the end, where the pinned row never has to cover it.
  static Plan PlanRows(int length, int visibleRows, std::int64_t ownRank);

  // The alpha of the pinned own row: 0 while the own row shows in the list
  // (bottom + height <= y <= top), fading in over one row as it leaves the
  // top, 1 otherwise. y is where the own row stands against the view.
  static float PinnedAlpha(float y, float top, float bottom, float height = RANKITEM_HEIGHT);
  // y of the own row for a scroll view at `scrollY`.
  static float OwnRowY(float scrollY, std::int64_t rank) {
    return scrollY - RANKITEM_HEIGHT * static_cast<float>(rank - 1);
  }

  // A score from its mantissa and unit texts; a text that does not read
  // counts as 0.
  static BigNumber Score(const std::string& number, const std::string& units);
  static std::string ScoreText(const std::string& number, const std::string& units);

  // "medal_<rank>" for the medal ranks; "diamond_<rank>" below 6, else
  // "diamond".
  static std::string MedalSprite(std::int64_t rank) { return "medal_" + std::to_string(rank); }
  static std::string DiamondSprite(std::int64_t rank);

  // A whole row shown (1) or made a transparent spacer (0). The toolkit's
  // widget alpha does not pass to child widgets, so every widget of the row
  // takes it.
  static void SetRowAlpha(engine::GameObject& row, float alpha);

  // The board of the current scene: the timed one on an event board.
  static RankType SceneRankType();
};
