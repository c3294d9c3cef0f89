#pragma once

#include "engine/core/Object.h"
#include "social/ClubModel.h"
#include "ui/ItemBase.h"

// One row of the club list: icon, name, members "n/max" and the join button,
// which opens the club card below the member limit and shows the full-club
// toast at it. The row itself (its info button) opens the card too.
//
// Objects by name: "ClubIcon", "ClubName", "ClubUserNum", "JoinButton"
// (with "JoinLabel" below it), "InfoButton".
class ClubItem : public ItemBase {
 public:
  static constexpr const char* JOIN_SPRITE = "Club/join_btn";
  static constexpr const char* JOIN_SPRITE_N = "Club/join_btn_n";

  void InitClubItem(const ClubModel& club);
  void InitJoinButton(int playerCount);
  void ShowClubInfoView();
  static void TeamIsFull();
  // Posts the join for this row's club (no control of the row uses it).
  void JoinClub();

  const ClubModel& Club() const { return clubModel; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}

 private:
  engine::GameObject* Object(const char* name) const;

  ClubModel clubModel;
};
