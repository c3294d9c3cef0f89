#pragma once

#include <memory>
#include <optional>

#include "social/ClubController.h"
#include "social/ClubModel.h"
#include "ui/WindowBase.h"

// The club window (WindowID_ClubView). It opens on the club list, read from
// "config/club" at every opening; joining a club (CMD_JOIN_CLUB) turns it into
// the club's help-box page, leaving (CMD_QUIT_CLUB) back into the list, whose
// rows stay as built. Nothing is saved: the joined club ends with the window.
//
// Objects by name: "CloseBtn", "ClubListView" (list page) with "ClubScroll"
// (scroll view with the clip) and "ClubTable" (rows from "Item/ClubItem"),
// "BoxListView" (help-box page) with the header "MyClubSpr", "MyClubName",
// "MyClubInfoButton"; "BGTexture", "ClubInfoBg".
class ClubView : public WindowBase {
 public:
  static constexpr int UI_TABLE_LOACAL_POS_Y = 446;
  static constexpr int UI_SCROLL_VIEW_SIXE_Y = 1455;
  static constexpr const char* CLUB_ITEM_PREFAB = "Item/ClubItem";

  void JoinClub();
  void QuitClub();
  void InitClubListView();
  void InitBoxListView();
  void ShowClubInfoView();
  void CloseView();

  const std::optional<ClubModel>& MyClub() const { return myClubModel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  std::optional<ClubModel> myClubModel;
  bool tableLaidOut = true;
  std::shared_ptr<ClubController> clubController;
};
