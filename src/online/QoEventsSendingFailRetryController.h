#pragma once

#include <array>

namespace QoEventSystem {

// The back-off shared by every analytics kind: after consecutive failed
// uploads all kinds wait 15, 30, 60, then 180 s (unscaled game time); any
// success resets it. Lives for the process only.
class QoEventsSendingFailRetryController {
 public:
  static constexpr std::array<int, 5> mRetryIntervals = {0, 15, 30, 60, 180};

  static bool CanSendEvents();
  static void EventsSendingComplete(bool succeeded);
  static int CurrentInterval();
  // Tests: back to a fresh process.
  static void Reset();

 private:
  static inline double mLastFailTime = 0.0;
  static inline int mCurrentRetryIntervalIndex = 0;
};

}  // namespace QoEventSystem
