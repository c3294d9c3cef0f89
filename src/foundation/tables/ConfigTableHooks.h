#pragma once

#include <functional>

class CSVModelManager;

// Points the values that other parts of the game take from the configuration
// tables at the tables of the scene on screen: big numbers' unit suffixes (the
// suffix of n units is the text of Units row n - 1, none for 0 units or beyond
// the last row) and the top plane level of the game state (the PlaneInfo row
// count). `currentTables` names the scene's catalogue at each call (the
// per-scene container hands it out), or none while no board is built: unit
// suffixes then come from BigNumber's built-in list, and asking for the top
// plane level is a logic error.
class ConfigTableHooks {
 public:
  static void Install(std::function<CSVModelManager*()> currentTables);

  // The top plane level (GameStateManager::MaxPlaneLevel) from the source in
  // force: Install's, or a test's own; a logic error before there is one.
  static int MaxPlaneLevel();
  static void SetMaxPlaneLevelSource(std::function<int()> source);
};
