#pragma once

// Where one interstitial placement id stands in its load cycle; the same
// states as a rewarded video's (PlacementIDState).
enum class InterstitialPlacementIDState {
  Idle = 0,
  Requesting = 1,
  CalmDown = 2,
  Disable = 3,
};
