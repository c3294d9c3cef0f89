#pragma once

#include "foundation/MonoSingleton.h"
#include "social/LeaderboardOutputModel.h"

// The local test board the leaderboard window shows while the test-data
// switch is on: 49 players "name 1" to "name 49" with no score, the player
// ranked 20th, no rows around the player.
class leadboarddata : public MonoSingleton<leadboarddata> {
 public:
  static constexpr int TEST_ROWS = 49;
  static constexpr int TEST_USER_RANK = 20;

  leadboarddata();

  LeaderboardOutputModel model;
};
