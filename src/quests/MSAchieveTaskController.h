#pragma once

// The achievement tasks of the medal system on the board on screen. Holds no
// achievement until the achievement chains are built.
class MSAchieveTaskController {
 public:
  void TotalEarningsChange() {}
};
