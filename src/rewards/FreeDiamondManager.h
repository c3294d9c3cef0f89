#pragma once

#include "rewards/FreeDiamondModel.h"

// The free-diamond offer of the diamond shop: a few claims per UTC calendar
// day, each paid by a rewarded video with a number of diamonds, both set by
// the remote configuration ("free_diamond_bonus"). One per board, in the
// board's container; the claims left and the time of the last claim or
// refill are saved account-wide.
//
// On a new UTC date the claims refill only once the clock has agreed with
// the server while this board's container was current, so a player cannot
// win claims by setting the device's date forward.
class FreeDiamondManager {
 public:
  static constexpr const char* REWARD_REASON = "free_diamond_reward";

  FreeDiamondManager() { InitFreeDiamondManager(); }

  // Set by the clock after every successful time sync; false until then.
  bool HasSyncTimeSuccess = false;

  // Reloads the offer from the saved remote text (CommonDataManager::
  // FreeDiamondBonusStr): off, with no claims, while the text is empty or
  // does not read (logged; the text stays as received). On the first use
  // the day's claims are the record's.
  void InitFreeDiamondManager();
  const FreeDiamondModel& FreeDiamondBonus() const { return freeDiamondBonus; }
  bool OpenFreeDimaondBonus() const { return freeDiamondBonus.enabled; }

  // The claims left today, refilled first when the last claim or refill was
  // on another UTC date and the clock may be trusted.
  int TodayFreeTimes();
  // One claim after a finished video: the count and the stamp are saved with
  // the diamonds' pending record, and the diamond shower pays them.
  void RewardDiamond();

 private:
  FreeDiamondModel freeDiamondBonus;
  int todayFreeTimes = 0;
};
