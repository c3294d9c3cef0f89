#pragma once

#include <cstdint>

// The free-bonus spawner's rules: the running profit bonus restored when the
// main window starts on a board, its end once its time is over, and the wait
// before the next flying bonus.
class FreeBonusCounterHelper {
 public:
  static constexpr int MIN_INTERVAL = 30;
  // Excluded: the longest wait is 89 s.
  static constexpr int MAX_INTERVAL = 90;
  static constexpr int DEBUG_INTERVAL = 5;

  // Restores the board's saved bonus.
  FreeBonusCounterHelper();

  // A saved bonus with time left runs again (a profit one posts its
  // notifications); one whose time is over, or a text that does not read, is
  // cleared, silently.
  void InitFreeBonus();
  // Draws the next wait (seconds) and keeps it.
  int UpdateFreeBonusInterval();
  // Ends a running profit bonus once its time is over (strictly after it).
  void CheckFreeBonusIsValid();
  // CMD_FREE_BONUS_PROFIT_CHANGE then CMD_PROFIT_MULTIFY_CHANGED for a profit
  // bonus (type 1); nothing otherwise.
  static void FreeBonusStatusChange(int type);

  std::int32_t NextShowFreeBonusInterval = 0;
};
