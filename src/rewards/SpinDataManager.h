#pragma once

#include <cstdint>

#include "foundation/save/NativeDataManager.h"

// The spin wheel of a board. One per board, in the board's container. The
// free spins refill at every UTC midnight of the corrected clock.
class SpinDataManager {
 public:
  static constexpr std::int64_t kSecondsPerDay = 86400;

  // Seconds from the corrected now to the next UTC midnight (86400 exactly at
  // a midnight).
  std::int64_t RemainCooldownTime() const;

  // Free spins left today (saved per board).
  std::int32_t TodayFreeSpinTimes() const { return NativeDataManager::Instance().TodayFreeSpinTimes(); }
  void SetTodayFreeSpinTimes(std::int32_t times) { NativeDataManager::Instance().SetTodayFreeSpinTimes(times); }

  // Applies the spin rewards held back while the spin window was open. None
  // is held until the spin wheel is built; the calls are counted for tests.
  void RewardAfterCloseActivity() { ++rewardAfterCloseCalls; }
  int rewardAfterCloseCalls = 0;
};
