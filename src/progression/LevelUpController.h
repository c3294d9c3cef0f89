#pragma once

#include <memory>

#include "progression/LevelUpRewardModel.h"

class CSVModelManager;

// The rewards of one user level, read from the user-level table: the row of
// the level reached (row L - 1) gives the coins and diamonds; comparing it
// with the row before (L - 2) tells whether an apron cell and a track slot
// were added. The rewards are granted once, the moment the level is reached,
// and saved together with the level; the level-up window only shows them.
class LevelUpController {
 public:
  // The rewards of `userLevel` (2 or more; a level the table lacks gives
  // nothing).
  LevelUpController(CSVModelManager& tables, int userLevel);
  // The rewards of the saved user level of the board on screen.
  LevelUpController();

  int UserLevel() const { return userLevel; }
  const LevelUpRewardModel& RewardModel() const { return *levelUpRewardModel; }
  std::shared_ptr<const LevelUpRewardModel> LevelUpRewardModelPtr() const { return levelUpRewardModel; }

  void InitLevelUpRewardModel(CSVModelManager& tables);
  // Coins (animated), the apron cell (CMD_AIRPORT_NUM_CHANGED, then the cell
  // is freed), the track slot (CMD_MAX_PALNE_IN_PLAY_CHANGED), the diamonds
  // ("LevelUp#" + level, "level_up"), in this order; then the held coins are
  // written and the save store flushed.
  void AddLevelUpReward();

 private:
  int userLevel = 1;
  std::shared_ptr<LevelUpRewardModel> levelUpRewardModel = std::make_shared<LevelUpRewardModel>();
};
