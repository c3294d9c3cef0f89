#pragma once

// The attribution events. Until the attribution service is wired in they go
// nowhere.
class AppsFlyerLogger {
 public:
  static void TrackLevelEvent(int level);
  static void TrackLaunchEvent();
  static void TrackRevenueEvent();
};
