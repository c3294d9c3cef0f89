#pragma once

// The free-upgrade offer of a board: after a plane purchase a video may turn
// the bought plane into a higher one. One per board, in the board's
// container. Until the offer is built it is never due.
class FreeUpgradeManager {
 public:
  // Whether the offer is due for a plane just bought at that level.
  bool ShouldShowUpgrade(int boughtPlaneLevel) const;
  // Stamps the corrected current time as the board's last offer time.
  void UpdateLastShowTime();
};
