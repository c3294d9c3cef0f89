#pragma once

#include <vector>

#include "social/ClubModel.h"

// The club list, read from "config/club" on construction (each opening of
// the club window). The member limit is shared by every club and keeps the
// value of the last asset read; an asset without it makes every club full.
class ClubController {
 public:
  static constexpr const char* CLUB_ASSET = "config/club";

  ClubController();

  const std::vector<ClubModel>& ClubModelList() const { return clubModelList; }
  static int MaxPlayerCount() { return maxPlayerCount; }

 private:
  std::vector<ClubModel> clubModelList;
  static inline int maxPlayerCount = 0;
};
