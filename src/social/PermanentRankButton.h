#pragma once

#include "social/RankType.h"
#include "ui/ItemViewBase.h"

// The permanent board's button on the main board's right column, with the
// player's rank ("--" without one). Shown once the board is open to the
// player; glows until the first tap, which opens the board's intro card;
// later taps open the board itself.
//
// Objects by name below the item: "_RankButton" with "_RankLabel" and
// "_Effect" (glow).
class PermanentRankButton : public ItemViewBase {
 public:
  void OnClickRank();
  void UpdateRankButton();
  void UpdateRankLabel();
  void UpdateEffectState();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::GameObject* Part(const char* name) const;

  RankType rankType = RankType::Permanent;
};
