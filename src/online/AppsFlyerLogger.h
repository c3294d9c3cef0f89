#pragma once

#include <cstdint>
#include <string>

// The attribution service's events: milestones of launches, plane levels,
// videos, purchases and lifetime coins. Every operation reports only for
// installations whose first version is above 1.5.5 (ShouldTrack), and only
// at its milestones. Main thread only.
class AppsFlyerLogger {
 public:
  // Whether the first-install version number is above 10505; cached once it
  // reads as a version (a first-install version that reads as 0 is read
  // again next time).
  static bool ShouldTrack();
  // An event with one parameter ("unlock_leaderboard", "action", "1").
  static void TrackEvent(const std::string& eventName, const std::string& key, const std::string& value);
  // Every fifth plane level: "max_Plane_<level>".
  static void TrackLevelEvent(std::int32_t maxLevel);
  // A tutorial milestone ("buy_1_runway"): the event with key "guide", value "1".
  static void TrackGuideEvent(const std::string& eventName);
  // At the milestone counts of the lifetime video total: "watch_video_<total>".
  static void TrackVideoEvent();
  // At the milestone launch counts: "launch_<count>". Reads the count only;
  // FacebookLogger::Launch raises it.
  static void TrackLaunchEvent();
  // "get_<u>_revenue" for every coin unit of the current scene's lifetime
  // coins above the highest one reported, which it stores.
  static void TrackRevenueEvent();
  static void TrackIapEvent(const std::string& price);
  static void TrackHighEcpmAds(const std::string& placementId);

  // Tests: forgets the cached first-install version.
  static void ResetVersionForTesting() { versionNum = 0; }

 private:
  static inline std::int32_t versionNum = 0;
};
