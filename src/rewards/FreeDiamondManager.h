#pragma once

#include "rewards/FreeDiamondModel.h"

// The free-diamond offer of a board. One per board, in the board's container.
// On a new day it refills the day's claims only once the clock has agreed
// with the server while this board's container existed.
class FreeDiamondManager {
 public:
  FreeDiamondManager() { InitFreeDiamondManager(); }

  // Set by the clock after every successful time sync; false until then.
  bool HasSyncTimeSuccess = false;

  // Reloads the offer from the saved remote text (CommonDataManager::
  // FreeDiamondBonusStr): off, with no claims, while the text is empty or
  // does not read (logged).
  void InitFreeDiamondManager();
  const FreeDiamondModel& FreeDiamondBonus() const { return freeDiamondBonus; }

 private:
  FreeDiamondModel freeDiamondBonus;
};
