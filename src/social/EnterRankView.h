#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/WindowBase.h"

// The intro card of a leaderboard (WindowID_EnterRankView, the event
// boards' template): the scene's event with the time left to its deadline;
// Enter opens the leaderboard, Close plays the card away.
//
// Objects by name: "Mask" (background texture), "CardBg", "GoldBg", "TimeBg"
// (the scene's atlas), "TimeLabel", "FinishSpr" (hidden on event boards),
// "EnterButton", "CloseBt"; a TweenScale and a TweenPosition on "Content"
// carry the card away when it closes.
class EnterRankView : public WindowBase {
 public:
  // "HH:MM:SS" with the hours counted on past 24; "00:00:00" for a negative
  // time.
  static std::string FormatTimeLeft(std::int64_t seconds);

  void UpdateRankTime();
  void EnterRank();
  void OnclickClose();
  void CloseWindow();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override { UpdateRankTime(); }
};

// The intro card of the main board's permanent leaderboard, which never
// ends: the same card without a timer. Objects by name: "EnterButton",
// "CloseBt", "FinishSpr"; the close tweens as in EnterRankView.
namespace UI::View::EarningsRank {

class EnterEarningsRankView : public WindowBase {
 public:
  void EnterRank();
  void OnclickClose();
  void CloseWindow();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

}  // namespace UI::View::EarningsRank

using UI::View::EarningsRank::EnterEarningsRankView;
