#pragma once

// Where one rewarded-video placement id stands in its load cycle. An id
// without an entry is Idle.
enum class PlacementIDState {
  Idle = 0,
  // A load was sent; there is no time-out, the id waits for its outcome.
  Requesting = 1,
  // Resting after a failed load until the network's retry interval is over.
  CalmDown = 2,
  // Too many failures: never loaded again in this process.
  Disable = 3,
};
