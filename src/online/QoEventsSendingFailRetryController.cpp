/*
 * Decides whether an upload may go by the time since the last failure; the index of failures in a
 * row picks the wait, and a success sets it to zero.
 */
#include "online/QoEventsSendingFailRetryController.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace QoEventSystem {

int QoEventsSendingFailRetryController::CurrentInterval() {
  // The index grows past the table with further failures, so it is capped: a sixth failure still
  // reads entry 4, 180 s.
  return mRetryIntervals[static_cast<std::size_t>(std::min(mCurrentRetryIntervalIndex, 4))];
}

bool QoEventsSendingFailRetryController::CanSendEvents() {
  const int interval = CurrentInterval();
  if (interval < 1) return true;
  return engine::Time::UnscaledTime() - mLastFailTime >= interval;
}

void QoEventsSendingFailRetryController::EventsSendingComplete(bool succeeded) {
  if (succeeded) {
    mCurrentRetryIntervalIndex = 0;
    return;
  }
  mLastFailTime = engine::Time::UnscaledTime();
  ++mCurrentRetryIntervalIndex;
}

void QoEventsSendingFailRetryController::Reset() {
  mLastFailTime = 0.0;
  mCurrentRetryIntervalIndex = 0;
}

}  // namespace QoEventSystem
