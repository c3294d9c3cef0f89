#pragma once

#include <deque>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace board_testing {

// The board fixture made the board on screen (the per-scene container holds
// its managers), with a random-plane table written for it. The present-box
// manager is created on first use, so a test shapes the saves first.
class PresentBoxFixture : public BoardFixture {
 protected:
  PresentBoxFixture();

  // "plane_level,random_level,random_weight" rows.
  void WriteRandomPlanes(const std::vector<std::string>& rows);
  // Builds the board and makes it the current container.
  void SelectBoard();
  // Intervals the box controller draws from now on, in order (then 15).
  void ScriptIntervals(std::deque<int> intervals);
  // Fills every free cell but `keepFree` with level-1 planes, saved.
  void FillApron(int keepFree);

  // The journal's CMD_ADD_PLANE entries.
  std::vector<std::string> Drops() const { return Entries("CMD_ADD_PLANE"); }
};

}  // namespace board_testing
