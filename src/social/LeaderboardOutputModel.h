#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/Network_UserLeaderboard.h"

// A leaderboard as the game shows it: the top rows, the rows around the
// player, the player count and the player's rank.
struct LeaderboardOutputModel {
  struct LeaderboardUserInfo {
    std::string UserID;
    std::string UserName;
    std::string PictureUrl;
    std::int32_t Rank = 0;
    std::string ScoreNumber;
    std::string ScoreUnit;
    std::int32_t VipLevel = 0;
    std::string SnsId;

    // The shown form of a backend player row.
    static LeaderboardUserInfo Of(const Network_UserInfo& player);
  };

  std::vector<LeaderboardUserInfo> TopList;
  std::vector<LeaderboardUserInfo> NearbyList;
  std::int64_t TotalPlayCount = 0;
  std::int64_t UserRank = 0;

  // Refills each list the answer has (one row per player row, in order; a
  // list the answer lacks stays), copies the count and the rank; returns
  // this model.
  LeaderboardOutputModel& SetModel(const Network_UserLeaderboard& leaderboard);
};
