#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "social/FBFriendList.h"
#include "social/RankRowList.h"
#include "ui/ItemViewBase.h"

// The friends' board of the leaderboard window: the player's social friends
// who play, ranked by their permanent-board score, with the player's own row
// pinned below the list while it is scrolled out of sight. It shows the list
// the event manager holds; a social login asks for it again.
//
// Objects by name below the panel: "_EmptyView" (not logged in),
// "_NetWorkError" (no list yet), "_NoFriendView" (at most one row),
// "_PersonalRank" (panel) with "_PersonalRankLabel", "_PersonalRankSprite",
// "_FBHeadTexture", "_VipIcon", "_PersonalMoneyNumLabel";
// "_FriendsScrollView" (scroll view and clip) holding "_FriendsTable" (the
// rows' wrap list).
class FriendsRankItem : public ItemViewBase {
 public:
  static constexpr int ROW_OBJECTS = 9;

  void InitView();
  bool IsFriendListNull() const { return !fBFriendList.has_value(); }
  bool IsInTop3() const { return fBFriendList.has_value() && selfRank < 4; }
  void UpdateRankItem(engine::GameObject& row, int index);

  std::int64_t SelfRank() const { return selfRank; }

 protected:
  void OnItemStart() override { InitView(); }
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  engine::GameObject* Part(const char* name) const;
  void InitLeaderBoardModel();
  void UpdateView();
  void InitItems();
  void UpdateMyRank();

  std::optional<std::vector<FBFriendOutputModel>> fBFriendList;
  std::optional<FBFriendOutputModel> selfRankModel;
  std::int64_t selfRank = -1;
  // The rows, their recycling and the pinned own row.
  RankRowList rows_;
};
