#pragma once

#include "social/ClubUserModel.h"
#include "ui/ItemBase.h"

// One member row of a club card: rank (a medal for the first three), name
// and level. Objects by name: "RankLabel", "UserRank", "UserName", "UserLevel".
class ClubUserItem : public ItemBase {
 public:
  static constexpr const char* RANK_ICON = "Club/member_rank_icon_";

  void InitUserItem(const ClubUserModel& member, int rank);

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}
};
