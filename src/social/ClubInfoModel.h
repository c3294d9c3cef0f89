#pragma once

#include <utility>

#include "social/ClubModel.h"
#include "ui/BaseWindowContextData.h"

// What a club card shows: the club and whether the player is in it.
class ClubInfoModel : public BaseWindowContextData {
 public:
  ClubInfoModel(::ClubModel club, bool joined) : ClubModel(std::move(club)), Joined(joined) {}

  ::ClubModel ClubModel;
  bool Joined = false;
};
