#pragma once

#include "ui/ItemViewBase.h"

// The club button of the main window: opens the club window. When the
// clubs' feature tip closes ("unlock_club") the button pops in from nothing.
// Objects by name below it: "ClubScale" (with a scale tween), "ClubBtn".
class ClubContent : public ItemViewBase {
 public:
  void ClickClubBtn();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
};
