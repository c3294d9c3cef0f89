#pragma once

#include <cstdint>

// The free-plane offer of the plane-shop button: when a video is ready and
// the board has grown past the scene's threshold, it offers one plane of a
// level the player has bought before, at most once per 300 s after the last
// free plane. The pending offer is GameStateManager::FreePlaneLevel; without
// a video a pending offer is withdrawn. No state of its own beyond counting
// its checks.
class FreePlaneController {
 public:
  static constexpr int FREE_PLANE_START_LEVEL = 7;
  static constexpr int EVENT_SCENE_START_LEVEL = 1;
  static constexpr std::int64_t FREE_PLANE_SHOW_INTERVAL = 300;

  // Sets or withdraws the pending offer.
  void UpdateFreePlane();
  int Checks() const { return checks; }
  static int TotalChecks() { return totalChecks; }

 private:
  // The level to offer now, or -1 for none.
  static int DueFreePlaneLevel();

  int checks = 0;
  static inline int totalChecks = 0;
};
