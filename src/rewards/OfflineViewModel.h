#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// What the offline earnings window is opened with: the seconds away, the
// video multiple for that absence, and the pending-reward record that holds
// the absence's coins until the window pays them.
class OfflineViewModel : public BaseWindowContextData {
 public:
  std::int64_t interval = 0;
  double times = 0.0;
  // 0: none (the window then pays what it computed itself).
  std::int64_t pendingRewardId = 0;
};
