#pragma once

#include <deque>
#include <string>

#include "online/LoggedEvent.h"

// The attribution events. Until the attribution service is wired in they go
// nowhere; the named events are kept (the oldest dropped first) so that tests
// can read what was tracked.
class AppsFlyerLogger {
 public:
  static void TrackLevelEvent(int level);
  static void TrackLaunchEvent();
  static void TrackRevenueEvent();
  // A named event with one parameter ("unlock_leaderboard", "action", "1").
  static void TrackEvent(const std::string& eventName, const std::string& key, const std::string& value);
  // A tutorial milestone ("buy_1_runway"): the event with key "guide", value "1".
  static void TrackGuideEvent(const std::string& eventName);

  static const std::deque<LoggedEvent>& Tracked();
};
