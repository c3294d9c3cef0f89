#pragma once

#include <cstdint>

// What the table catalogue reads of the game's state when it picks an asset
// path or orders the equipment: the current scene level, the A/B-test flags
// and group, the medal-system switch and the next buyable equipment levels.
// The game's own context reads the save store and the scene identity; tests
// hand in a fixed one.
class CSVModelContext {
 public:
  virtual ~CSVModelContext() = default;

  // The level id of the active scene: 1 main, 2 space, 3 war, 4 revolution.
  virtual std::int32_t CurrentLevel() const = 0;
  virtual bool NewNumerical176() const = 0;
  virtual bool NewNumerical177() const = 0;
  // 0 to 3 once assigned.
  virtual std::int32_t UserGroup() const = 0;
  virtual bool UseNewOffline() const = 0;
  // The medal-system quests and card upgrades are in use.
  virtual bool UseMedalSystem() const = 0;
  virtual std::int32_t CanBuyTrackEquipLevel() const = 0;
  virtual std::int32_t CanBuyPlaneEquipLevel() const = 0;
};
