#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/ItemViewBase.h"

// The right-hand column of the main screen: the spin wheel (main board's
// highest plane level above 8), the boosts (above 10), the membership (when
// the remote switch opens it), the leaderboard entry and, before the
// leaderboard opens, its lock. Spin, boosts and leaderboard pop in when
// their feature tip closes; otherwise they follow the level only at start.
// The column is laid out again on every change.
class RightButtonContent : public ItemViewBase {
 public:
  static constexpr int SPIN_LEVEL = 8;
  static constexpr int BOOSTS_LEVEL = 10;
  static constexpr int RANK_LOCK_MIN_LEVEL = 3;

  void OnClickSpin();
  void OnClickBoosts();
  void OnClickMember();
  void OnClickRankLock();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateRankIcon();
  void Relayout();

  // The column's layout. Its cells are fixed: a layout that measured each
  // button would move the leaderboard button aside while its wide glow shows.
  engine::Ref<engine::LayoutGroup> _RightTable;
  engine::Ref<engine::GameObject> _SpinObj;
  engine::Ref<engine::GameObject> _BoostsObj;
  engine::Ref<engine::GameObject> _MemberBtn;
  engine::Ref<engine::GameObject> _RankObj;
  engine::Ref<engine::GameObject> _RankLockObj;
};
