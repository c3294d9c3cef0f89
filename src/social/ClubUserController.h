#pragma once

#include <vector>

#include "social/ClubUserModel.h"
#include "social/CurrentClubModel.h"

// The members of a club card, read from "config/clubInfo" on construction
// (each opening of a card). Every club shows the same members.
class ClubUserController {
 public:
  static constexpr const char* CLUB_INFO_ASSET = "config/clubInfo";

  ClubUserController();

  const std::vector<ClubUserModel>& ClubUserModelList() const { return clubUserModelList; }
  const ::CurrentClubModel& CurrentClubModel() const { return currentClubModel; }

 private:
  std::vector<ClubUserModel> clubUserModelList;
  ::CurrentClubModel currentClubModel;
};
