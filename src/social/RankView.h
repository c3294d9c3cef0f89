#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "online/FacebookHeadManager.h"
#include "social/LeaderboardOutputModel.h"
#include "social/RankRowList.h"
#include "ui/WindowBase.h"

// The leaderboard window (WindowID_RankView): the permanent board on the
// main scene, the timed board of the event on an event board. The top rows
// scroll through a fixed set of recycled row objects; the player's own row is
// pinned below the list and fades away while the own row shows in the list.
// On an event board the window counts down to the event's end and closes
// there. A new board (CMD_LEADERBOARD_UPDATE) rebuilds it behind the loading
// window. The window holds a friends' view too; its tab bar stays hidden.
//
// Objects by name: "Mask", "_BackWards", "_TimeBg" with "_CountLabel",
// "_CardBg" with "_CompeteInfo", "_PagingView" with "_GlobalBtn",
// "_GlobalBtnLabel", "_FriendsBtn", "_FriendsBtnLabel"; "_GlobalView" with
// "_EmptyView", "_ContentView" (every object of that name), "_ItemScrollView"
// (scroll view and clip) holding "_RankTable" (table and wrap list of the
// rows), "_PersonalRank" (panel) with "_CurrentRank", "_MyRankPosLabel",
// "_MyRankPosSprite", "_FBHeadIcon", "_VipSprite", "_MyStarLabel",
// "_GoldSprite", "_DiamondPic", "_Reward" with "_DiamondReward",
// "_ParmentalHead", "_ParmentalRank"; "_FaceBookBottom" with
// "_FaceBookButton"; "_FinishSpr"; "_FriendsView" (the friends' board).
class RankView : public WindowBase {
 public:
  static constexpr const char* NONE_RANK = "--";
  static constexpr const char* EVENT_FINISHED = "Finished";
  static constexpr const char* BTN_ON_NAME = "paging_btn";
  static constexpr const char* BTN_OFF_NAME = "paging_btn_n";

  // The countdown's text: whole hours (no day field), minutes, seconds.
  static std::string FormatCountDown(std::int64_t seconds);
  // Rows that show: 9 while logged in to the social network or in Chinese
  // (no login prompt then), else 8.
  static int VisibleRows();

  void CloseWindow();
  void OnClickFaceBookLogin();
  void OnClickGlobalBtn();
  void OnClickFriendsBtn();

  std::int64_t Rank() const { return rank; }
  const std::map<std::string, engine::Ref<engine::GameObject>>& ItemDic() const { return itemDic; }
  int ScrollItemsCount() const { return rows_.ScrollItemsCount(); }
  bool ShowsGlobalRankPending() const { return toShowGlobalRank; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void InitData();
  void LogEvent();
  void InitSpaceEvent();
  void CheckEventState();
  void RefreshRankItems();
  void InitItems();
  void UpdateRankItem(engine::GameObject& row, int index);
  void UpdateMyRankItem();
  void UpdateMyReward();
  void UpdateRankPos();
  void InitScrollMyRank();
  void InitPaging();
  void ShowEmptyView(bool empty);
  engine::GameObject* GlobalPart(const char* name) const;
  void ShowOwnPicture(const FacebookHeadManager::Picture& picture);
  void SetTabLook(bool global);

  engine::Routine CountDown(std::int64_t seconds);
  engine::Routine RefreshLeaderboard(bool global);

  bool toShowGlobalRank = false;
  std::map<std::string, engine::Ref<engine::GameObject>> itemDic;
  std::vector<LeaderboardOutputModel::LeaderboardUserInfo> topList;
  std::shared_ptr<const LeaderboardOutputModel> leaderboardModel = std::make_shared<LeaderboardOutputModel>();
  std::int64_t rank = -1;
  bool isLeaderBoardModelNull = false;
  bool hasLoggedEvent = false;
  // The rows, their recycling and the pinned own row.
  RankRowList rows_;
};
