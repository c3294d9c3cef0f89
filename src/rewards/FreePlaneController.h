#pragma once

// The free-plane offer of the plane-shop button: now and then, when a video
// is ready, it offers one plane of a level the player has bought for free.
// The offering waits for the shop's video seam; until then no video is ever
// ready, so each check only withdraws an offer still pending. Every check is
// counted.
class FreePlaneController {
 public:
  static constexpr int MIN_MAIN_SCENE_LEVEL = 7;
  static constexpr int MIN_EVENT_SCENE_LEVEL = 1;
  static constexpr double OFFER_INTERVAL_SECONDS = 300.0;

  void UpdateFreePlane();
  int Checks() const { return checks; }
  static int TotalChecks() { return totalChecks; }

 private:
  int checks = 0;
  static inline int totalChecks = 0;
};
