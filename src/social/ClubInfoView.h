#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "social/ClubInfoModel.h"
#include "social/ClubUserController.h"
#include "ui/WindowBase.h"

// The club card (WindowID_ClubInfoView): the club's icon, name and members
// "n/max", its join or leave button and the member list (read from
// "config/clubInfo" at every opening). Up to seven member rows are made;
// with more members the rows are recycled as the list scrolls.
//
// Objects by name: "CloseBtn", "ClubIcon", "ClubName", "ClubUserNum",
// "JoinButton", "JoinLabel", "LeaveLabel", "UserTable" (the rows' parent,
// carrying the table and the wrap list), "ClubInfoBg".
class ClubInfoView : public WindowBase {
 public:
  static constexpr const char* CLUB_USER_ITEM_PREFAB = "Item/ClubUserItem";
  static constexpr int ITEMS_COUNT = 7;

  void JoinTeam();
  void LeaveTeam();
  static void TeamIsFull();
  void CloseView();

  const ClubInfoModel* Info() const { return infoModel.get(); }

 protected:
  // Without a ClubInfoModel: std::invalid_argument.
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;

 private:
  void InitCard();
  void InitTable();
  void InitWrap(bool wrap);
  // False while the rows cannot be measured yet (the window at scale 0).
  bool PlaceWrappedRows();
  void OnUpdateItem(engine::GameObject& row, int index, int realIndex);

  std::shared_ptr<ClubInfoModel> infoModel;
  std::shared_ptr<ClubUserController> clubUserController;
  std::vector<ClubUserModel> clubUserModelList;
  bool tableLaidOut = true;
  bool wrapped = false;
};
