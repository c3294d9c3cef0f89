#pragma once

#include <cstdint>

#include "rewards/FreeAirdropStatus.h"

// The airdrop boxes of a board. One per board, in the board's container; the
// drops themselves come with the airdrop feature. Until then the daily free
// box is never ready and its refresh is 12 hours away, which tests may set.
class AirdropManager {
 public:
  static constexpr std::int64_t FREE_BOX_INTERVAL_SECONDS = 12 * 3600;

  // The clock is synced and the daily free box can be claimed.
  bool ShowDailyButton() const { return showDailyButton; }
  // Seconds until the free boxes refresh.
  std::int64_t FreeAirDropCountDown() const { return freeAirDropCountDown; }
  FreeAirdropStatus CurFreeAirdropStatus() const { return curFreeAirdropStatus; }

  void SetShowDailyButtonForTesting(bool show) { showDailyButton = show; }
  void SetFreeAirDropCountDownForTesting(std::int64_t seconds) { freeAirDropCountDown = seconds; }

 private:
  bool showDailyButton = false;
  std::int64_t freeAirDropCountDown = FREE_BOX_INTERVAL_SECONDS;
  FreeAirdropStatus curFreeAirdropStatus = FreeAirdropStatus::countdown;
};
