#pragma once

// One badge of a board's badge record ("badge1" .. "badge10"): whether the
// player has collected it. Saved as {"isCollected"}.
struct UserOwnedBadge {
  bool isCollected = false;
};
