#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A plane of the board as a test saves it before the game starts.
struct SavedPlane {
  int level;
  int cell;
  bool flying = false;
};

// The board's saved plane dictionary as JSON text, keyed by cell.
std::string SavedPlanesJson(const std::vector<SavedPlane>& planes);

}  // namespace testing_support
