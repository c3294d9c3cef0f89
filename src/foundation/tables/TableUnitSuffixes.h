#pragma once

#include <functional>

class CSVModelManager;

// Points big numbers' unit suffixes at the Units table: the suffix of n units
// is the text of row n - 1 of the current scene's tables, none for 0 units or
// beyond the last row. `currentTables` names the scene's catalogue at each
// call (the per-scene container hands it out).
class TableUnitSuffixes {
 public:
  static void Install(std::function<CSVModelManager&()> currentTables);
};
