#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/tables/SpinDataModel.h"

// The spin wheel of a board (one per board, in the board's container): the
// free spins of the UTC day (three, one video each), the count of diamond
// spins that switches the sectors' weights, the weighted draw of a sector,
// and the queue of won speed-ups, profit bonuses and gold boxes, which are
// paid only after the wheel's window has closed (or 2 s after the main window
// opens, for a queue an earlier process left).
//
// The free spins refill when the wheel's window opens, or its countdown is
// read, on a later UTC day than the last refill or free spin; until then the
// HUD shows the stored count.
class SpinDataManager {
 public:
  static constexpr int MAX_FREE_TIMES = 3;
  // Diamond spins drawn with the normal weights; the next one uses the
  // special weights and starts the count over.
  static constexpr int SPECIAL_SPIN_POS = 10;
  // Free spins while the free-spin developer switch is on (never saved).
  static constexpr int DEBUG_FREE_TIMES = 100;

  // Reads the board's saved state; the sectors come from the board's slots
  // table when first needed.
  SpinDataManager();
  // With the sectors given (tests).
  explicit SpinDataManager(std::vector<SpinDataModel> sectors);

  // Free spins left (saved per board).
  std::int32_t TodayFreeSpinTimes() const { return todayFreeSpinTimes; }
  void SetTodayFreeSpinTimes(std::int32_t times);
  // Diamond spins since the last special spin (saved per board).
  std::int32_t TotalSpinFrequency() const { return spinFrequency; }
  void SetTotalSpinFrequency(std::int32_t times);

  // True: one free spin is used; false: the free spins refill. Either way
  // CMD_FREE_SPIN_TIMES_CHANGED is posted and the time is kept.
  void UpdateNormalTimes(bool minusFreeTimes);
  // Refills the free spins on a later UTC day than the last refill.
  void UpdateLastShowTime();
  // Seconds from the corrected now to the device clock's next UTC midnight.
  std::int64_t RemainCooldownTime() const;
  // 0 while free spins are left; otherwise refills on a new day and answers
  // RemainCooldownTime.
  std::int64_t CountDown();

  // The sector of the next spin, by the normal weights up to the tenth
  // diamond spin and by the special ones after it. A copy: the table's rows
  // are shared and read-only.
  SpinDataModel CurrentSpinModel();
  // After every spin: the count starts over after a special spin; a gold box,
  // a speed-up or a profit bonus is queued (newest first) and saved.
  void GetSpinReward(const SpinDataModel& won);
  // One grant of speed-up time, then CMD_SPEED_MULTIFY_CHANGED.
  void SpeedUpreward();
  // A queued profit or gold-box win, granted as the spin wheel grants.
  void ProfitAndGlodenBoxReward(const SpinDataModel& won);
  // Pays the queue: one cut scene per kind in it (speed-up, profit, box), then
  // the wins in the order they were won, each removed and the rest saved
  // before the next, so an interruption never pays one twice.
  void RewardAfterCloseActivity();

  const std::vector<SpinDataModel>& SpindataList();
  const std::vector<SpinDataModel>& PrepareSpinRewardList() const { return prepareSpinRewardList; }

 private:
  void ReadSaved();
  void SaveQueue() const;

  std::optional<std::vector<SpinDataModel>> spindataList;
  std::vector<SpinDataModel> prepareSpinRewardList;
  std::int64_t lastFreeSpinRewardTime = 0;
  std::int32_t todayFreeSpinTimes = MAX_FREE_TIMES;
  std::int32_t spinFrequency = 0;
};
