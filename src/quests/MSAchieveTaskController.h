#pragma once

// The achievement tasks of the medal system on the board on screen. Holds no
// achievement until the achievement chains are built.
class MSAchieveTaskController {
 public:
  void TotalEarningsChange() {}
  // Counts the re-checks, for tests, until the achievement exists.
  void TotalProfitPerSecChange() { ++profitPerSecChecks; }
  int profitPerSecChecks = 0;
};
