#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "social/RankListRules.h"

namespace engine {
class Panel;
}

// The scrolling rows of a leaderboard and its pinned own row, as the global
// board and the friends' board both show them: a scroll view with its clip,
// a row table carrying the wrap list that recycles the row objects
// ("Item/RankItem"), and the pinned row's panel, whose alpha follows where
// the own row stands in the list.
class RankRowList {
 public:
  using FillRow = std::function<void(engine::GameObject& row, int index)>;

  void Bind(engine::GameObject* scroll, engine::GameObject* table, engine::GameObject* pinned);

  // Destroys the old rows at once (the new ones are added in the same pass),
  // makes plan.rowObjects rows filled by `fill`, sets up the wrap list
  // (recycled rows are refilled through `fill` with |real index|, named by
  // it) and the scroll view's drag rule. Then start AfterFirstFrame.
  void Build(const RankListRules::Plan& plan, const FillRow& fill);
  // One frame later, once the window's opening gives the list a real size:
  // the scroll position back at the start, the wrap list on when it
  // recycles, the pinned row's geometry taken.
  engine::Routine AfterFirstFrame();
  void TakeGeometry();
  // The pinned row's alpha for the own row at `rank` (nothing until the
  // geometry is taken).
  void UpdatePinned(std::int64_t rank);

  bool GeometryReady() const { return isInitScrollMyRank; }
  int ScrollItemsCount() const { return scrollItemsCount; }
  void SetScrollItemsCount(int count) { scrollItemsCount = count; }

 private:
  engine::Ref<engine::GameObject> scroll;
  engine::Ref<engine::GameObject> table;
  engine::Ref<engine::GameObject> pinned;
  float scrollTopPosY = 0.0f;
  float rankItemHeigh = 0.0f;
  float scrollBottomPosY = 0.0f;
  int scrollItemsCount = 0;
  engine::Ref<engine::Panel> _PersonalRankPanel;
  bool isInitScrollMyRank = false;
  bool recycleRows = false;
  // Shared with the wrap list's callback, which must not outlive it.
  std::shared_ptr<FillRow> fillRow;
};
