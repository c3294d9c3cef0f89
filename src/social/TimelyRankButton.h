#pragma once

#include "social/RankType.h"
#include "ui/ItemViewBase.h"

// The timed board's button on an event board, with the player's rank and
// the time to the event's end; shown while the event runs. Same first-tap
// rule as the permanent board's button.
//
// Objects by name below the item: "_RankButton" with "_RankLabel",
// "_RankTime" and "_Effect" (glow).
class TimelyRankButton : public ItemViewBase {
 public:
  void OnClickRank();
  void UpdateRankButton();
  void UpdateRankLabel();
  void UpdateEffectState();
  void HideRankButton();

  bool CanShowRankView() const { return canShowRankView; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  engine::GameObject* Part(const char* name) const;

  RankType rankType = RankType::Timed;
  bool canShowRankView = false;
  bool started = false;
};
