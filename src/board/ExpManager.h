#pragma once

#include <cstdint>

class CSVModelManager;

// The user level and experience of one board. The per-scene container makes
// one per board, after the board's tables, and keeps it for the process.
// Row n of the user-level table holds level n + 1 with the experience needed
// to leave it; the level count is the table's row count. A level-up is saved
// with its rewards (coins, apron cell, track slot, diamonds; see
// LevelUpController), then announced with CMD_LEVEL_UP.
class ExpManager {
 public:
  explicit ExpManager(CSVModelManager& tables);

  int UserLevel() const { return userLevel; }
  // The experience needed to leave the current level.
  std::int64_t LevelUpUserExp() const;
  // The experience shown; at the top level twice the top row's need, so a
  // progress display reads beyond full.
  std::int64_t CurrentUserExp() const;
  bool IsUserLevelMax() const { return isLevelMax; }

  // Adds a merge's experience. At most one level is gained per call; the
  // remainder stays for the next call. At the top level experience keeps
  // accumulating.
  void AddUserExp(int exp);

 private:
  int LevelCount() const;
  void GrantLevelUp();

  CSVModelManager& tables;
  std::int64_t currentUserExp = 0;
  int userLevel = 1;
  bool isLevelMax = false;
};
